#include "bazi_chart_widget.h"

#include "app/element_colours.h"
#include "naming/drawing/bazi_chart_drawing.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kMargin = 6;

}  // namespace

BaziChartWidget::BaziChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BaziChart"));
    setAccessibleName(QStringLiteral("八字排盘图"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void BaziChartWidget::setView(const BaziChartView& view)
{
    view_ = view;
    QStringList pillars;
    for (const PillarView& p : view.pillars) pillars << p.stem + p.branch;
    setAccessibleDescription(QStringLiteral("八字：") + pillars.join(u' ') + QStringLiteral("，") + view.dayMaster);
    updateGeometry();
    update();
}

void BaziChartWidget::clear()
{
    view_.reset();
    update();
}

int BaziChartWidget::heightForWidth(int width) const
{
    return int(baziChartHeight(chartStyleFor(palette(), font()), width - 2 * kMargin, this)) + 2 * kMargin;
}

QSize BaziChartWidget::sizeHint() const
{
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("中")) * 26;
    return {width, heightForWidth(width)};
}

QSize BaziChartWidget::minimumSizeHint() const
{
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("中")) * 20;
    return {width, heightForWidth(width)};
}

void BaziChartWidget::changeEvent(QEvent* event)
{
    // A new palette or font changes the colours and the height the drawing needs.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void BaziChartWidget::paintEvent(QPaintEvent*)
{
    if (!view_) return;
    QPainter p(this);
    paintBaziChart(p, QRectF(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin)), *view_, chartStyleFor(palette(), font()));
}
