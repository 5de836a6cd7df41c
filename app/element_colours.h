// The colours of the five elements and of the chart drawings, in one place for every window and
// printout. On a dark desktop palette (its window colour darker than mid-grey) the element colours
// are lighter, so they read on the dark background; on paper they are those of the light palette.
#pragma once

#include "naming/drawing/chart_style.h"

#include <QColor>
#include <QPalette>

// Indexed 木 0, 火 1, 土 2, 金 3, 水 4.
bool isDarkPalette(const QPalette& palette);
QColor elementColour(int element, const QPalette& palette);
// The style of the chart drawings in a window with this palette and font.
ChartStyle chartStyleFor(const QPalette& palette, const QFont& font);
// The style for paper: the light colours on white, black text.
ChartStyle paperChartStyle(const QFont& font);
