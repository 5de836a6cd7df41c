// The five grids diagram: the characters of a name in a column with their strokes, 天格, 人格 and
// 地格 on brackets at the right over the rows each sums, 外格 on a bracket at the left and 总格
// under the column; each number in its element's colour with its element and luck. One drawing for
// the name analysis window and the printed report.
#pragma once

#include "naming/drawing/chart_style.h"
#include "numerology/five_grids_diagram.h"

#include <QSizeF>

class QPaintDevice;
class QPainter;
class QRectF;

// The size the drawing needs for the style's font on device.
QSizeF fiveGridsDrawingSize(const FiveGridsDiagram& diagram, const ChartStyle& style, const QPaintDevice* device);
// Draws centred in area; the painter's state is kept.
void paintFiveGrids(QPainter& painter, const QRectF& area, const FiveGridsDiagram& diagram, const ChartStyle& style);
