#include "five_grids_widget.h"

#include "app/element_colours.h"
#include "naming/drawing/five_grids_drawing.h"

#include <QPainter>

namespace {

constexpr int kMargin = 6;
constexpr qreal kTypeScale = 1.25;  // a little larger than the report beside it, to be read at a glance

ChartStyle styleOf(const QWidget& w)
{
    return chartStyleFor(w.palette(), scaledFont(w.font(), kTypeScale));
}

// A name of two and two characters: the tallest diagram, so the widget keeps its size.
FiveGridsDiagram tallestDiagram()
{
    return FiveGridsDiagramOf(QStringLiteral("欧阳"), QStringLiteral("明华"), NameStrokes{15, 17, 8, 14, true, true});
}

}  // namespace

FiveGridsWidget::FiveGridsWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FiveGrids"));
    setAccessibleName(QStringLiteral("五格图"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void FiveGridsWidget::setDiagram(const FiveGridsDiagram& diagram)
{
    diagram_ = diagram;
    QStringList grids;
    for (const GridDiagramGrid& g : diagram.grids) grids << g.label + QString::number(g.value);
    setAccessibleDescription(grids.join(u' '));
    update();
}

void FiveGridsWidget::clear()
{
    diagram_.reset();
    setAccessibleDescription(QString());
    update();
}

QSize FiveGridsWidget::sizeHint() const
{
    const QSizeF size = fiveGridsDrawingSize(tallestDiagram(), styleOf(*this), this);
    return QSize(int(size.width()) + 2 * kMargin, int(size.height()) + 2 * kMargin);
}

void FiveGridsWidget::paintEvent(QPaintEvent*)
{
    if (!diagram_) return;
    QPainter p(this);
    paintFiveGrids(p, QRectF(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin)), *diagram_, styleOf(*this));
}
