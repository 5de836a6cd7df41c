/*
 * Draws a BaziChartView as two bands, the four pillars above and the luck timeline below, with
 * every distance in u, the line height of the style's body font on the target device. pillarRows
 * fixes the tops of the pillar rows, and both baziChartHeight and paintBaziChart add the same 1.6u
 * gap after their end, so the height a caller reserves matches where the luck band starts.
 * paintPillars and paintLuck change pens, brushes and fonts freely; paintBaziChart wraps them in
 * save and restore.
 */
#include "bazi_chart_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kBigScale = 2.3;   // stem and branch of the four pillars
constexpr qreal kLuckScale = 1.35; // stem and branch of a luck pillar
// Room for three hidden stems is kept whatever a pillar holds, and the nayin row's top is placed
// below that room.
constexpr int kHiddenRows = 3;
const QString kRowLabels[] = {QStringLiteral("十神"), QStringLiteral("天干"), QStringLiteral("地支"),
                              QStringLiteral("藏干"), QStringLiteral("纳音")};

// Goes through scaledFont, so fonts set in points and fonts set in pixels both scale.
QFont scaled(const QFont& base, qreal scale, bool bold = false) { return scaledFont(base, scale, bold); }

// The line height of the body type, the unit of every distance below.
qreal unitOf(const ChartStyle& style, const QPaintDevice* device)
{
    // Measured for the device, so a printer and a screen each get their own u and the drawing
    // keeps its proportions on both.
    return QFontMetricsF(style.font, device).height();
}

struct Rows {
    qreal title, god, stem, branch, hidden, nayin, end;
};

// Each row's top is taken from the one before; with u = 20 the tops are title 0, god 24, stem 46,
// branch 96, hidden 148, nayin 215 (148 + 63 + 4) and end 243, that is 12.15u.
Rows pillarRows(qreal top, qreal u)
{
    Rows r;
    r.title = top;
    r.god = r.title + 1.2 * u;
    r.stem = r.god + 1.1 * u;
    r.branch = r.stem + 2.5 * u;
    r.hidden = r.branch + 2.6 * u;
    r.nayin = r.hidden + kHiddenRows * 1.05 * u + 0.2 * u;
    r.end = r.nayin + 1.4 * u;
    return r;
}

// The same steps paintLuck takes from its top to the bottom of the year line, grouped differently:
// 0.3 + 1.4 + 1.1 + 2.97 (two luck characters) + 0.45 + 0.35 + 2.1 = 8.67u.
qreal luckHeight(qreal u) { return 1.4 * u + 1.1 * u + 2 * kLuckScale * 1.1 * u + 0.9 * u + 2.3 * u; }

void text(QPainter& p, const QRectF& r, const QString& s, const QColor& c, const QFont& f, int align = Qt::AlignCenter)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, align, s);
}

void paintPillars(QPainter& p, const QRectF& area, qreal top, qreal u, const BaziChartView& view, const ChartStyle& s)
{
    const Rows r = pillarRows(top, u);
    // A 2.6u strip holds the row labels, and the four pillars share the rest equally.
    const qreal labelWidth = 2.6 * u;
    const qreal column = (area.width() - labelWidth) / 4;
    const QFont small = scaled(s.font, 0.92);
    const QFont big = scaled(s.font, kBigScale, true);

    // The labels of the rows, on the left.
    const qreal labelTops[] = {r.god, r.stem + 0.7 * u, r.branch + 0.7 * u, r.hidden + 0.9 * u, r.nayin};
    // The stem, branch and hidden labels are moved down 0.7u or 0.9u so that they face the middle
    // of their taller rows.
    for (int i = 0; i < 5; ++i)
        text(p, QRectF(area.left(), labelTops[i], labelWidth, 1.1 * u), kRowLabels[i], s.muted, small, Qt::AlignLeft | Qt::AlignVCenter);

    for (int c = 0; c < 4; ++c) {
        // Reads the first four pillars, left to right.
        const PillarView& pv = view.pillars[size_t(c)];
        const qreal left = area.left() + labelWidth + c * column;
        // The panel goes down before the texts so they sit on it; it runs from just above the
        // title to 1u past end, taking in the day master line under this column.
        if (pv.dayMaster) {
            p.setPen(QPen(s.highlight, 1.2));
            p.setBrush(s.panel);
            p.drawRoundedRect(QRectF(left + 0.1 * u, r.title - 0.1 * u, column - 0.2 * u, r.end - r.title + 1.1 * u), 0.4 * u, 0.4 * u);
            p.setBrush(Qt::NoBrush);
        }
        text(p, QRectF(left, r.title, column, 1.1 * u), pv.title, pv.dayMaster ? s.highlight : s.muted, scaled(s.font, 1.0, pv.dayMaster));
        text(p, QRectF(left, r.god, column, 1.1 * u), pv.tenGod, pv.dayMaster ? s.highlight : s.text, scaled(s.font, 1.0, pv.dayMaster));
        // An unknown pillar is drawn muted instead of in its element's colour; elements index
        // ChartStyle's colours.
        text(p, QRectF(left, r.stem, column, 2.5 * u), pv.stem, pv.known ? s.elements[size_t(pv.stemElement)] : s.muted, big);
        text(p, QRectF(left, r.branch, column, 2.5 * u), pv.branch, pv.known ? s.elements[size_t(pv.branchElement)] : s.muted, big);
        for (int i = 0; i < pv.hidden.size(); ++i) {
            const HiddenStemView& h = pv.hidden[i];
            const QRectF row(left, r.hidden + i * 1.05 * u, column, 1.05 * u);
            // The hidden stem is right-aligned in the left 42% of the column and its ten god
            // begins 0.3u further right, so the pair meets near the middle.
            const qreal half = column * 0.42;
            text(p, QRectF(row.left(), row.top(), half, row.height()), h.stem, s.elements[size_t(h.element)],
                 scaled(s.font, 1.0, true), Qt::AlignRight | Qt::AlignVCenter);
            text(p, QRectF(row.left() + half + 0.3 * u, row.top(), column - half - 0.3 * u, row.height()), h.tenGod, s.muted,
                 small, Qt::AlignLeft | Qt::AlignVCenter);
        }
        text(p, QRectF(left, r.nayin, column, 1.1 * u), pv.nayin, s.text, small);
    }
    // The day master, under the day column.
    text(p, QRectF(area.left() + labelWidth + 2 * column, r.end - 0.1 * u, column, 1.0 * u), view.dayMaster, s.highlight, small);
}

void paintLuck(QPainter& p, const QRectF& area, qreal top, qreal u, const BaziChartView& view, const ChartStyle& s)
{
    const QFont small = scaled(s.font, 0.92);
    const qreal headTop = top + 0.3 * u;
    text(p, QRectF(area.left(), headTop, area.width(), 1.1 * u), QStringLiteral("大运"), s.text, scaled(s.font, 1.0, true),
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(area.left() + 2.6 * u, headTop, area.width(), 1.1 * u), QStringLiteral("%1岁起运，每步十年").arg(view.startAge),
         s.muted, small, Qt::AlignLeft | Qt::AlignVCenter);
    // With no luck pillars only the heading and the starting age are drawn.
    if (view.luck.isEmpty()) return;

    const int n = int(view.luck.size());
    // The cells are equal shares of the width; the axis runs from the first cell's centre to the
    // last one's, where the dots sit.
    const qreal cell = area.width() / n;
    const qreal godTop = headTop + 1.4 * u;
    const qreal charHeight = kLuckScale * 1.1 * u;
    const qreal stemTop = godTop + 1.1 * u;
    const qreal axis = stemTop + 2 * charHeight + 0.45 * u;
    const qreal ageTop = axis + 0.35 * u;
    const QFont luckFont = scaled(s.font, kLuckScale, true);

    p.setPen(QPen(s.line, 1));
    p.drawLine(QPointF(area.left() + cell / 2, axis), QPointF(area.right() - cell / 2, axis));
    for (int k = 0; k < n; ++k) {
        const LuckPillarView& l = view.luck[k];
        const qreal left = area.left() + k * cell;
        if (l.current) {
            p.setPen(QPen(s.highlight, 1.2));
            p.setBrush(s.panel);
            p.drawRoundedRect(QRectF(left + 0.08 * u, godTop - 0.1 * u, cell - 0.16 * u, ageTop + 2.2 * u - godTop), 0.3 * u, 0.3 * u);
            p.setBrush(Qt::NoBrush);
        }
        text(p, QRectF(left, godTop, cell, 1.1 * u), l.tenGod, l.current ? s.highlight : s.muted, small);
        // The pillar's first character is taken as the stem and the rest as the branch, each in
        // its own element's colour.
        text(p, QRectF(left, stemTop, cell, charHeight), l.pillar.left(1), s.elements[size_t(l.stemElement)], luckFont);
        text(p, QRectF(left, stemTop + charHeight, cell, charHeight), l.pillar.mid(1), s.elements[size_t(l.branchElement)], luckFont);
        // The current pillar gets a larger dot (0.32u against 0.2u) in the highlight colour, as
        // well as its panel.
        const qreal dot = l.current ? 0.32 * u : 0.2 * u;
        p.setPen(Qt::NoPen);
        p.setBrush(l.current ? s.highlight : s.line);
        p.drawEllipse(QPointF(left + cell / 2, axis), dot, dot);
        p.setBrush(Qt::NoBrush);
        text(p, QRectF(left, ageTop, cell, 1.05 * u), QString::number(l.startAge) + u'岁', l.current ? s.highlight : s.text, small);
        text(p, QRectF(left, ageTop + 1.05 * u, cell, 1.05 * u), QString::number(l.startYear), s.muted, small);
    }
}

}  // namespace

qreal baziChartHeight(const ChartStyle& style, qreal, const QPaintDevice* device)
{
    const qreal u = unitOf(style, device);
    // width is ignored, so the height depends on u alone: 12.15u of pillars, a 1.6u gap and 8.67u
    // of luck make 22.42u, about 448 when u = 20.
    return pillarRows(0, u).end + 1.6 * u + luckHeight(u);
}

void paintBaziChart(QPainter& painter, const QRectF& area, const BaziChartView& view, const ChartStyle& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal u = unitOf(style, painter.device());
    paintPillars(painter, area, area.top(), u, view, style);
    // The divider is drawn at the top of the luck band, 1.6u below the pillars' end.
    const qreal luckTop = area.top() + pillarRows(0, u).end + 1.6 * u;
    painter.setPen(QPen(style.line, 0.8));
    painter.drawLine(QPointF(area.left(), luckTop), QPointF(area.right(), luckTop));
    paintLuck(painter, area, luckTop, u, view, style);
    painter.restore();
}
