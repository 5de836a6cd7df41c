/*
 * Shows a RecommendedList's model as a wrapping grid of fixed-size cards. The delegate paints each
 * card: a rounded frame, the full name in large bold type, the two scores, and a round mark in the
 * top-right corner. A left-button release inside that mark calls addToShortlist on the list.
 * paint, editorEvent and addMarkRect all place the mark with markRectIn on the card rect inset by
 * one pixel, so the drawn mark and the hit area agree. The view repaints whenever the list emits
 * changed, and with no rows it draws the list's empty text instead.
 */
#include "recommended_cards.h"

#include "app/naming/recommended_list.h"
#include "naming/drawing/chart_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

// Every item reports this size, and with kCardGap added it is the grid cell, so each cell is 174
// by 80 pixels.
constexpr QSize kCardSize(168, 74);
constexpr int kCardGap = 6;
constexpr int kMarkSide = 22;

// The mark sits 4 px in from the card's top and right edges; for a card with right() 166 and top()
// 1 it spans x 140 to 161 and y 5 to 26.
QRect markRectIn(const QRect& card)
{
    return {card.right() - kMarkSide - 4, card.top() + 4, kMarkSide, kMarkSide};
}

// Paints one card; a click on its mark adds the name to the shortlist.
class CardDelegate : public QStyledItemDelegate {
public:
    CardDelegate(RecommendedList& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return kCardSize; }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette& pal = option.palette;
        const bool selected = option.state & QStyle::State_Selected;
        // The 1 px inset keeps the 2 px selection pen inside option.rect; editorEvent and
        // addMarkRect use the same inset so clicks land on the painted mark.
        const QRect card = option.rect.adjusted(1, 1, -1, -1);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid), selected ? 2 : 1));
        p->setBrush(pal.color(QPalette::Base));
        p->drawRoundedRect(card, 6, 6);

        const QFont big = scaledFont(option.font, 1.9, true);  // the app font may be set in pixels
        p->setFont(big);
        p->setPen(pal.color(QPalette::Text));
        // The name takes the upper three fifths of the card, left of the mark: a 166 by 72 card
        // gives a box 128 px wide and 43 px high.
        const QRect nameRect(card.left() + 10, card.top() + 6, card.width() - kMarkSide - 16, card.height() * 3 / 5);
        p->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(RecommendedList::FullNameRole).toString());

        QFont small = option.font;
        p->setFont(small);
        p->setPen(pal.color(QPalette::PlaceholderText));
        // The scores fill the space under the name down to 4 px above the card's bottom edge.
        const QRect scoreRect(card.left() + 10, nameRect.bottom(), card.width() - 20, card.bottom() - nameRect.bottom() - 4);
        p->drawText(scoreRect, Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("%1分 · 音形义%2分")
                        .arg(index.data(RecommendedList::ScoreRole).toInt())
                        .arg(index.data(RecommendedList::QualityRole).toInt()));

        // The shortlist is asked on every paint, so the mark shows a tick on a muted fill once the
        // name is there, and a plus on the highlight colour otherwise.
        const bool chosen = list_.isChosen(index.row());
        const QRect mark = markRectIn(card);
        p->setPen(Qt::NoPen);
        p->setBrush(chosen ? pal.color(QPalette::Mid) : pal.color(QPalette::Highlight));
        p->drawEllipse(mark);
        QFont markFont = option.font;
        markFont.setBold(true);
        p->setFont(markFont);
        p->setPen(pal.color(QPalette::HighlightedText));
        p->drawText(mark, Qt::AlignCenter, chosen ? QStringLiteral("✓") : QStringLiteral("+"));
        p->restore();
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        // Returning false for other events, other buttons or clicks outside the mark leaves
        // selection and double-clicks to the view.
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !markRectIn(option.rect.adjusted(1, 1, -1, -1)).contains(mouse->position().toPoint()))
            return false;
        // No repaint is requested here; the viewport updates through the list's changed signal
        // when the shortlist model changes.
        list_.addToShortlist(index.row());
        return true;
    }

private:
    RecommendedList& list_;
};

}  // namespace

RecommendedCards::RecommendedCards(RecommendedList& list, QWidget* parent) : QListView(parent), list_(list)
{
    setObjectName(QStringLiteral("recommendedCards"));
    setModel(&list.model());
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    // Adjust together with wrapping reflows the cards into new rows whenever the view's width
    // changes.
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSpacing(kCardGap / 2);
    setGridSize(kCardSize + QSize(kCardGap, kCardGap));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMouseTracking(true);
    setItemDelegate(new CardDelegate(list, this));
    setAccessibleName(QStringLiteral("推荐名字"));
    setToolTip(QString());
    // Double-click and the context menu reuse the list's own actions, so the cards and the plain
    // list behave alike.
    connect(this, &QListView::doubleClicked, &list, [&list](const QModelIndex& at) { list.openAnalysis(at.row()); });
    connect(this, &QListView::customContextMenuRequested, &list, [this, &list](const QPoint& pos) { list.showContextMenu(this, pos); });
    // changed fires on shortlist edits and on new empty text, so this redraws both the marks and
    // the empty-state message.
    connect(&list, &RecommendedList::changed, viewport(), qOverload<>(&QWidget::update));
}

QRect RecommendedCards::addMarkRect(int row) const
{
    // Uses the same inset and markRectIn as the delegate, on the row's visual rect, so the result
    // is in viewport coordinates.
    return markRectIn(visualRect(model()->index(row, 0)).adjusted(1, 1, -1, -1));
}

void RecommendedCards::paintEvent(QPaintEvent* event)
{
    // With no rows, the empty text is drawn centred and wrapped inside a 20 px margin, in a font
    // 1.2 times the view's.
    if (model()->rowCount() > 0) {
        QListView::paintEvent(event);
        return;
    }
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.setFont(scaledFont(font(), 1.2));
    p.drawText(viewport()->rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, list_.emptyText());
}
