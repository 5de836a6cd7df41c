// The program's colours, in one place. The pages use the desktop's palette for everything a reader
// reads (so a dark desktop gives light text on a dark page); the few colours of the program's own
// (the red toolbar band, the accent texts) come from here, each in a variant for a light and for a
// dark palette, so they stay readable on either.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

// The kinds of coloured text the pages use.
enum class SkinText {
    Warning,  // hints and warnings, red
    Note,     // explanations, blue
    Good,     // a favourable result, green
    Heading,  // the program's own ink, dark red
};

bool isDarkPalette(const QPalette& palette);

// The colour of a kind of text on a page with this palette.
QColor skinTextColour(SkinText kind, const QPalette& palette);

// Gives label (or any widget's text) the colour of kind, on its current palette.
void setSkinText(QWidget* widget, SkinText kind);

// The faces of the ten large toolbar buttons, left to right, in the order RzToolButton2, 1, 3, 4, 5,
// 6, 7, 8, 9, 10: the large character of the icon and the caption under it.
struct ToolbarFace {
    QString glyph;
    QString label;
};
std::vector<ToolbarFace> toolbarFaces();

// The toolbar band: a red gradient with cream text, the same on light and dark desktops.
QColor toolbarBandTop();
QColor toolbarBandBottom();
QColor toolbarText();

// The icon of a toolbar button: a rounded red tile with a large character on it.
QIcon toolbarGlyphIcon(const QString& glyph);

// A dark palette for trying the program on a dark desktop: used when JIAMING_COLOR_SCHEME=dark is
// set, and otherwise whatever palette the desktop gives.
QPalette darkPalette();
void applyColourSchemeFromEnvironment();
