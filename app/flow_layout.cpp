/*
 * Keeps its items in a list it owns and positions them with one routine, arrange, that both
 * measures and places. heightForWidth calls arrange on a zero-height rectangle only to count the
 * lines; setGeometry calls it to move the items. sizeHint asks for everything on one line and
 * minimumSize only for the widest item, so the parent's height-for-width query decides how many
 * lines are used.
 */
#include "flow_layout.h"

#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// Deletes every item, so the layout owns each one from addItem on; the loop ends when takeAt
// returns nullptr on the empty list.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return int(items_.size()); }
// QList::value gives nullptr for an index out of range, which tells QLayout it has reached the
// end.
QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

// With no expanding direction, the layout does not ask for room beyond its items' sizes.
Qt::Orientations FlowLayout::expandingDirections() const { return {}; }
bool FlowLayout::hasHeightForWidth() const { return true; }
int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item; as high as all lines need at that width is left to heightForWidth.
    QSize size;
    for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // One line holding everything.
    int width = 0, height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += item->sizeHint().width() + (width > 0 ? spacing_ : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x(), y = area.y(), lineHeight = 0;
    // Items on the current line, centred vertically on it once the line is complete.
    QList<std::pair<QLayoutItem*, QPoint>> line;
    const auto finishLine = [&] {
        if (place)
            for (const auto& [item, at] : line) {
                const QSize size = item->sizeHint();
                item->setGeometry(QRect(QPoint(at.x(), at.y() + (lineHeight - size.height()) / 2), size));
            }
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize size = item->sizeHint();
        // A line breaks only if it already holds an item, so an item wider than the area still
        // gets a line of its own. right() + 1 is the first pixel past the area. In a 100-wide area
        // with items of 60 and 50 and spacing 6, the second item would start at 66, and 66 + 50 >
        // 100 starts a new line.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            finishLine();
            x = area.x();
            y += lineHeight + spacing_;
            lineHeight = 0;
        }
        line.append({item, QPoint(x, y)});
        x += size.width() + spacing_;
        lineHeight = std::max(lineHeight, size.height());
    }
    finishLine();
    const QMargins m = contentsMargins();
    // y already includes the top margin, so this is the height from rect's top through the last
    // line, plus the bottom margin.
    return y + lineHeight - rect.y() + m.bottom();
}
