// The program's fonts. Controls use the desktop's own font and size (Qt's default), which follows
// the desktop's scale and falls back glyph by glyph, so every pinyin tone mark is drawn.
#pragma once

#include <QFont>

// The font of the report panes: a Chinese character exactly as wide as two ASCII characters, so the
// columns of the pillar grids, which are laid out with blanks, line up. Its size follows the
// desktop font's.
QFont reportFont();
