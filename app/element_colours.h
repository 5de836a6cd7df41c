// The colours of the five elements and of the chart drawings, in one place for every window and
// printout. On a dark desktop palette (its window colour darker than mid-grey) the element colours
// are lighter, so they read on the dark background; on paper they are those of the light palette.
#pragma once

#include "app/skin.h"
#include "naming/drawing/chart_style.h"

#include <QColor>
#include <QPalette>

// The colour of an element (木 0 … 水 4); lighter on a dark palette (isDarkPalette, app/skin.h).
QColor elementColour(int element, const QPalette& palette);
// The style of the chart drawings in a window with this palette and font.
ChartStyle chartStyleFor(const QPalette& palette, const QFont& font);
// The style for paper: the light colours on white, black text.
ChartStyle paperChartStyle(const QFont& font);
