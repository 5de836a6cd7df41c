// The four pillars and the luck timeline drawn from a BaziChartView: one drawing for the bazi page
// and for the printed report. Four columns (年 月 日 时) with the ten god above each stem, stem and
// branch large in their element's colour, the hidden stems with their ten gods and the nayin below,
// the day column marked; under them the nine luck pillars on a line of ages and years, the one
// running now marked.
#pragma once

#include "calendar/bazi_chart_view.h"
#include "naming/drawing/chart_style.h"

#include <QRectF>

class QPaintDevice;
class QPainter;

// The height the drawing needs at the given width, for the style's font on device.
qreal baziChartHeight(const ChartStyle& style, qreal width, const QPaintDevice* device);
// Draws into area; the painter's state is kept.
void paintBaziChart(QPainter& painter, const QRectF& area, const BaziChartView& view, const ChartStyle& style);
