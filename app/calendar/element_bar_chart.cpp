/*
 * Paints the chart's five rows: the element character at the left, the percentage at the right,
 * and between them a bar whose length is that share of the space left over. setShares stores the
 * shares, rebuilds the tooltip and schedules a repaint; clear empties both, and paintEvent then
 * draws nothing.
 */
#include "element_bar_chart.h"

#include "app/element_colours.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kRowHeight = 22;
constexpr int kBarHeight = 14;
constexpr int kLabelWidth = 28;   // the element character
constexpr int kValueWidth = 52;   // "100.0%"
constexpr int kMargin = 6;
const QString kElements = QStringLiteral("木火土金水");

}  // namespace

ElementBarChart::ElementBarChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ElementBars"));
    // Five rows of 22 plus the two margins make 122 pixels.
    setMinimumHeight(5 * kRowHeight + 2 * kMargin);
}

void ElementBarChart::setShares(const std::array<double, 5>& shares)
{
    shares_ = shares;
    QStringList tip;
    // Each element reads like 木25.0%, and the five are joined by two spaces.
    for (int e = 0; e < 5; ++e) tip << kElements.at(e) + QString::number(shares[e], 'f', 1) + u'%';
    setToolTip(QStringLiteral("五行力量：") + tip.join(QStringLiteral("  ")));
    update();
}

void ElementBarChart::clear()
{
    shares_.reset();
    setToolTip(QString());
    update();
}

QColor ElementBarChart::elementColour(int element)
{
    return ::elementColour(element, QGuiApplication::palette());
}

QRect ElementBarChart::barRect(int element) const
{
    if (!shares_ || element < 0 || element >= 5) return {};
    // At 320 wide the bar space is 320 − 12 − 28 − 52 = 228 pixels. A share of 37.5 gives int(85.5
    // + 0.5) = 86 pixels. Shares outside 0 … 100 are clamped first.
    const int full = width() - 2 * kMargin - kLabelWidth - kValueWidth;
    const int length = int(full * std::clamp((*shares_)[element], 0.0, 100.0) / 100.0 + 0.5);
    if (length <= 0) return {};
    // The bar is centred in its row, so element 2 starts at 6 + 44 + 4 = 54.
    const int top = kMargin + element * kRowHeight + (kRowHeight - kBarHeight) / 2;
    return {kMargin + kLabelWidth, top, length, kBarHeight};
}

QSize ElementBarChart::sizeHint() const { return {320, 5 * kRowHeight + 2 * kMargin}; }

void ElementBarChart::paintEvent(QPaintEvent*)
{
    if (!shares_) return;
    QPainter p(this);
    const int valueLeft = width() - kMargin - kValueWidth;
    for (int e = 0; e < 5; ++e) {
        const QRect row(kMargin, kMargin + e * kRowHeight, width() - 2 * kMargin, kRowHeight);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(row.left(), row.top(), kLabelWidth, kRowHeight), Qt::AlignCenter, kElements.at(e));
        p.drawText(QRect(valueLeft, row.top(), kValueWidth, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number((*shares_)[e], 'f', 1) + u'%');
        if (const QRect bar = barRect(e); !bar.isEmpty()) p.fillRect(bar, ::elementColour(e, palette()));
    }
}
