/*
 * Draws a FiveGridsDiagram with every distance in u, the line height of the style's font on the
 * device, so that fiveGridsDrawingSize and paintFiveGrids agree on the box. The width is cut into
 * fixed bands, left to right: the 外格 label and bracket, the character column, the stroke counts,
 * the right brackets, and the labels of 天格, 人格 and 地格; 总格 takes a band under the rows.
 * paintFiveGrids reads d.grids by position (天, 人, 地, 总, 外) and uses each grid's firstRow and
 * lastRow to place its bracket, then gridLabel writes its number and element.
 */
#include "five_grids_drawing.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QPainter>

namespace {

// Distances in units of the body type's line height.
constexpr qreal kRow = 2.1;        // one character row
// The five widths sum to 20.6u, so the drawing is 412 wide when u = 20.
constexpr qreal kLeft = 6.0;       // 外格 and its bracket
constexpr qreal kCharacter = 2.6;  // the character column
constexpr qreal kStrokes = 2.8;    // the stroke count beside it
constexpr qreal kBrackets = 2.6;   // the right brackets, two steps
constexpr qreal kRight = 6.6;      // the labels at the right
constexpr qreal kBottom = 3.2;     // 总格 under the column

qreal unitOf(const ChartStyle& style, const QPaintDevice* device)
{
    return QFontMetricsF(style.font, device).height();
}

int elementIndex(const QString& element)
{
    // The position in 木火土金水 matches ChartStyle's element order; a string that is not found falls
    // back to 0, the 木 colour.
    const qsizetype i = QStringLiteral("木火土金水").indexOf(element);
    return i < 0 ? 0 : int(i);
}

// A grid's label and number on the first line, its element and luck under it, from (x, centreY).
void gridLabel(QPainter& p, qreal u, qreal x, qreal centreY, qreal width, Qt::Alignment align, const GridDiagramGrid& g,
               const ChartStyle& s)
{
    // The first line sits wholly above centreY and the second wholly below, so centreY is the
    // boundary between them.
    const QRectF first(x, centreY - 1.1 * u, width, 1.1 * u);
    const QRectF second(x, centreY, width, 1.0 * u);
    const QFont body = scaledFont(s.font, 1.0);
    const QFont number = scaledFont(s.font, 1.15, true);
    const QString label = g.label + u' ';
    const qreal labelWidth = QFontMetricsF(body, p.device()).horizontalAdvance(label);
    const qreal numberWidth = QFontMetricsF(number, p.device()).horizontalAdvance(QString::number(g.value));
    // Label and number are measured and placed as one run, so the alignment applies to the pair
    // even though they are drawn in two fonts.
    const qreal start = align & Qt::AlignRight ? first.right() - labelWidth - numberWidth
                        : align & Qt::AlignHCenter ? first.center().x() - (labelWidth + numberWidth) / 2
                                                   : first.left();
    p.setFont(body);
    p.setPen(s.text);
    p.drawText(QRectF(start, first.top(), labelWidth, first.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
    p.setFont(number);
    p.setPen(s.elements[size_t(elementIndex(g.element))]);
    // The number's rect is widened by u so that the bold digits are not clipped.
    p.drawText(QRectF(start + labelWidth, first.top(), numberWidth + u, first.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(g.value));
    const QString luck = luckWord(g.luck);
    p.setFont(scaledFont(s.font, 0.9));
    p.setPen(s.muted);
    // The second line is the element alone, or the element · luck when luckWord gives a word.
    p.drawText(second, align | Qt::AlignVCenter, g.element + (luck.isEmpty() ? QString() : QStringLiteral(" · ") + luck));
}

// A bracket from top to bottom at x, its arms reaching towards the column by arm (negative: left).
void bracket(QPainter& p, qreal x, qreal top, qreal bottom, qreal arm)
{
    // A positive arm points the arms left of x, towards the column; paintFiveGrids passes a
    // negative one for 外格, which points them right.
    p.drawLine(QPointF(x - arm, top), QPointF(x, top));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.drawLine(QPointF(x - arm, bottom), QPointF(x, bottom));
}

}  // namespace

QSizeF fiveGridsDrawingSize(const FiveGridsDiagram& diagram, const ChartStyle& style, const QPaintDevice* device)
{
    const qreal u = unitOf(style, device);
    // The height grows by 2.1u a row, plus 3.6u for 总格 and margin: three rows at u = 20 give 412 ×
    // 198.
    return {(kLeft + kCharacter + kStrokes + kBrackets + kRight) * u, (diagram.rows.size() * kRow + kBottom + 0.4) * u};
}

void paintFiveGrids(QPainter& p, const QRectF& area, const FiveGridsDiagram& d, const ChartStyle& s)
{
    // Nothing is drawn without rows or with fewer than five grids, since grids 0 to 4 are read by
    // index.
    if (d.rows.isEmpty() || d.grids.size() < 5) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = unitOf(s, p.device());
    const QSizeF size = fiveGridsDrawingSize(d, s, p.device());
    // Centred when the area is larger; when it is smaller the offset clamps to 0 and the drawing
    // runs past the right and bottom rather than past the left and top.
    const qreal left = area.left() + std::max<qreal>(0, (area.width() - size.width()) / 2);
    const qreal top = area.top() + std::max<qreal>(0, (area.height() - size.height()) / 2) + 0.2 * u;
    const qreal column = left + kLeft * u;
    const qreal strokesX = column + kCharacter * u;
    const qreal bracketX = strokesX + kStrokes * u;
    auto rowTop = [&](int r) { return top + r * kRow * u; };
    auto rowMiddle = [&](int r) { return rowTop(r) + kRow * u / 2; };

    // The column: each character in a box, its strokes beside it; the added 1 in a dashed box.
    const QFont character = scaledFont(s.font, 1.7, true);
    const QFont strokes = scaledFont(s.font, 0.95);
    for (int r = 0; r < d.rows.size(); ++r) {
        const GridDiagramRow& row = d.rows[r];
        const QRectF box(column + 0.2 * u, rowTop(r) + 0.15 * u, (kCharacter - 0.4) * u, (kRow - 0.3) * u);
        QPen frame(s.line, 1);
        // An added row stands for the extra 1 of the count: a dashed, unfilled box showing (1),
        // with a stroke count of 1.
        if (row.added) frame.setStyle(Qt::DashLine);
        p.setPen(frame);
        p.setBrush(row.added ? Qt::NoBrush : QBrush(s.panel));
        p.drawRoundedRect(box, 0.25 * u, 0.25 * u);
        p.setFont(row.added ? scaledFont(s.font, 1.0) : character);
        p.setPen(row.added ? s.muted : s.text);
        p.drawText(box, Qt::AlignCenter, row.added ? QStringLiteral("(1)") : row.text);
        p.setFont(strokes);
        p.setPen(s.muted);
        p.drawText(QRectF(strokesX, rowTop(r), kStrokes * u, kRow * u), Qt::AlignLeft | Qt::AlignVCenter,
                   row.added ? QStringLiteral("1") : QString::number(row.strokes) + QStringLiteral("画"));
    }

    // 天格 and 地格 on the near brackets, 人格 on the far one between them.
    p.setPen(QPen(s.line, 1.2));
    const GridDiagramGrid& tian = d.grids[0];
    const GridDiagramGrid& ren = d.grids[1];
    const GridDiagramGrid& di = d.grids[2];
    const qreal nearX = bracketX + 0.6 * u, farX = bracketX + 1.9 * u;
    const qreal labelX = bracketX + kBrackets * u + 0.2 * u;
    const qreal inset = 0.55 * u;
    // The near brackets share one x; each reaches past its outer row by the full inset but past
    // its inner row by only 0.3 of it, which keeps the ends of 天格 and 地格 apart.
    bracket(p, nearX, rowMiddle(tian.firstRow) - inset, rowMiddle(tian.lastRow) + inset * 0.3, 0.3 * u);
    bracket(p, nearX, rowMiddle(di.firstRow) - inset * 0.3, rowMiddle(di.lastRow) + inset, 0.3 * u);
    // The far bracket spans exactly ren's rows, with a 1u arm reaching back across the near
    // brackets.
    bracket(p, farX, rowMiddle(ren.firstRow), rowMiddle(ren.lastRow), 1.0 * u);
    auto lead = [&](qreal fromX, qreal y) { p.drawLine(QPointF(fromX, y), QPointF(labelX - 0.2 * u, y)); };
    p.setPen(QPen(s.line, 1.2));
    const qreal tianY = (rowMiddle(tian.firstRow) + rowMiddle(tian.lastRow)) / 2;
    const qreal diY = (rowMiddle(di.firstRow) + rowMiddle(di.lastRow)) / 2 + 0.3 * u;
    const qreal renY = (rowMiddle(ren.firstRow) + rowMiddle(ren.lastRow)) / 2;
    // The 天 and 地 leads are moved 0.6u away from their bracket's middle, and diY is already 0.3u
    // lower, so the three labels keep apart when the middles are close.
    lead(nearX, tianY - 0.6 * u);
    lead(farX, renY);
    lead(nearX, diY + 0.6 * u);
    const qreal labelWidth = kRight * u;
    // A centreY 0.55u below the lead puts the middle of the label's 1.1u first line on the lead.
    gridLabel(p, u, labelX, tianY - 0.6 * u + 0.55 * u, labelWidth, Qt::AlignLeft, tian, s);
    gridLabel(p, u, labelX, renY + 0.55 * u, labelWidth, Qt::AlignLeft, ren, s);
    gridLabel(p, u, labelX, diY + 0.6 * u + 0.55 * u, labelWidth, Qt::AlignLeft, di, s);

    // 外格 on a bracket at the left of the whole column.
    const GridDiagramGrid& zong = d.grids[3];
    const GridDiagramGrid& wai = d.grids[4];
    const qreal waiX = column - 0.5 * u;
    p.setPen(QPen(s.line, 1.2));
    // The bracket spans all rows, 0.5u in from the outer edges, with its arms reaching right
    // towards the column.
    bracket(p, waiX, rowTop(0) + 0.5 * u, rowTop(int(d.rows.size())) - 0.5 * u, -0.5 * u);
    const qreal waiY = (rowTop(0) + rowTop(int(d.rows.size()))) / 2;
    p.drawLine(QPointF(waiX - 0.8 * u, waiY), QPointF(waiX, waiY));
    // Right-aligned in 4.4u from left, so the label ends at column − 1.6u, 0.3u short of where the
    // lead starts at column − 1.3u.
    gridLabel(p, u, left, waiY + 0.55 * u, (kLeft - 1.6) * u, Qt::AlignRight, wai, s);

    // 总格 under the column.
    const qreal bottom = rowTop(int(d.rows.size()));
    p.setPen(QPen(s.line, 1.2));
    p.drawLine(QPointF(column + 0.3 * u, bottom + 0.3 * u), QPointF(column + (kCharacter - 0.3) * u, bottom + 0.3 * u));
    // The 6.6u band from column − 2u is centred at column + 1.3u, the middle of the 2.6u character
    // column; with centreY at bottom + 1.6u both lines end by bottom + 2.6u, inside kBottom.
    gridLabel(p, u, column - 2 * u, bottom + 1.6 * u, (kCharacter + 4) * u, Qt::AlignHCenter, zong, s);
    p.restore();
}
