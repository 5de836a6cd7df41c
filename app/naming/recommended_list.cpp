/*
 * Holds the best-ranked names of a naming search in a QStandardItemModel shared by its own list
 * view and other views such as the cards. A search begins with searchStarted. It then calls
 * rankCollected, which ranks the collected lines on a worker thread and shows the result on the
 * GUI thread, or rank, which ranks the given candidates at once. Every clear and every synchronous
 * rank bumps generation_, and a background result is shown only if the generation it started under
 * is still current. Each row keeps the raw search line, full name and both scores as roles. The
 * shortlist is the pair's chosen model, whose changes are re-emitted as changed.
 */
#include "recommended_list.h"

#include "app/naming/name_list_pair.h"
#include "data/db_error.h"
#include "naming/given_name_cut.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QFutureWatcher>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString kNoSearchYet = QStringLiteral("起名后，这里列出最值得考虑的名字");
const QString kSearching = QStringLiteral("正在起名……结束后这里列出最值得考虑的名字");
const QString kNothingRecommended = QStringLiteral("这次起名没有可推荐的名字，请看其他名字列表");

// The numerology score of a line such as 王梓宸(93分) or 王梓宸(93).
int scoreOfLine(const QString& line)
{
    // Trace: 王梓宸(93分) becomes 93分) after the first '(', 93分 before the ')', and 93 once 分 is
    // removed; a line with no '(' yields an empty string, which toInt turns into 0.
    return line.section(u'(', 1).section(u')', 0, 0).remove(u'分').toInt();
}

}  // namespace

// The pair is the parent and owns this widget; the widget inserts itself as the pair's first tab
// and makes that tab current.
RecommendedList::RecommendedList(NameListPair& pair, const QString& listName)
    : QWidget(&pair), pair_(pair), model_(new QStandardItemModel(this)), emptyText_(kNoSearchYet)
{
    list = new QListView(this);
    list->setObjectName(listName);
    list->setModel(model_);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The same face as the other name lists of the pair.
    if (pair.resultList) {
        list->setFont(pair.resultList->font());
        list->setPalette(pair.resultList->palette());
    }
    countLabel = new QLabel(kNoSearchYet, this);
    countLabel->setObjectName(listName + QStringLiteral("Count"));
    countLabel->setWordWrap(true);
    addButton = new QPushButton(QStringLiteral("加入已选"), this);
    addButton->setObjectName(listName + QStringLiteral("Add"));
    addButton->setToolTip(QStringLiteral("把选中的名字加入已选名字（也可右键）"));
    openButton = new QPushButton(QStringLiteral("查看分析"), this);
    openButton->setObjectName(listName + QStringLiteral("Open"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(countLabel);
    layout->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(openButton);
    layout->addLayout(buttons);

    connect(list, &QListView::doubleClicked, this, [this](const QModelIndex& at) { openAnalysis(at.row()); });
    connect(list, &QListView::customContextMenuRequested, this, [this](const QPoint& pos) { showContextMenu(list, pos); });
    // currentRow is -1 when nothing is current; item(-1) is null, so addToShortlist and
    // openAnalysis then do nothing.
    connect(addButton, &QPushButton::clicked, this, [this] { addToShortlist(currentRow()); });
    connect(openButton, &QPushButton::clicked, this, [this] { openAnalysis(currentRow()); });
    // A name added or removed anywhere changes the marks of the views over this model.
    connect(&pair.chosen(), &QAbstractItemModel::modelReset, this, &RecommendedList::changed);
    connect(&pair.chosen(), &QAbstractItemModel::rowsInserted, this, &RecommendedList::changed);
    connect(&pair.chosen(), &QAbstractItemModel::rowsRemoved, this, &RecommendedList::changed);
    pair.insertTab(0, this, QStringLiteral("推荐名字"));
    pair.setCurrentIndex(0);
}

int RecommendedList::rowCount() const
{
    return model_->rowCount();
}

QString RecommendedList::line(int row) const
{
    // This is the display text built by recommendedLine, not the raw search line kept under
    // SearchLineRole.
    return model_->item(row)->text();
}

QString RecommendedList::toolTip(int row) const
{
    return model_->item(row)->toolTip();
}

bool RecommendedList::isChosen(int row) const
{
    const QStandardItem* item = model_->item(row);
    // Membership is tested with the raw search line, the same string addToShortlist hands over; a
    // row outside the model counts as not chosen.
    return item && pair_.chosen().contains(item->data(SearchLineRole).toString());
}

int RecommendedList::currentRow() const
{
    const QModelIndex at = list->currentIndex();
    return at.isValid() ? at.row() : -1;
}

void RecommendedList::setEmptyText(const QString& text)
{
    emptyText_ = text;
    // Views read the empty text only when they have no rows, and changed makes them repaint with
    // it.
    emit changed();
}

RecommendedList::~RecommendedList()
{
    // Dropping the connections to this first keeps a finished handler from touching the list while
    // it is being destroyed.
    for (QFutureWatcherBase* running : findChildren<QFutureWatcherBase*>(Qt::FindDirectChildrenOnly)) {
        running->disconnect(this);
        running->waitForFinished();
    }
}

void RecommendedList::clear()
{
    // A ranking still in flight was started under the old generation, so its result is not shown.
    ++generation_;
    model_->clear();
    collected_.clear();
    countLabel->setText(kNoSearchYet);
    setEmptyText(kNoSearchYet);
}

void RecommendedList::searchStarted()
{
    // clear sets the idle texts, which are replaced with the searching text right after.
    clear();
    countLabel->setText(kSearching);
    setEmptyText(kSearching);
}

void RecommendedList::rankCollected(const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters,
                                    std::function<void()> whenDone)
{
    // One watcher per ranking, so that each search's whenDone runs even when a newer search has
    // begun meanwhile; only the newest search's names are shown.
    auto* watcher = new QFutureWatcher<Ranking>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation = generation_, whenDone = std::move(whenDone)] {
                watcher->deleteLater();
                // whenDone runs even for a superseded search, so each caller's completion step
                // still happens.
                if (generation == generation_) showRanking(watcher->result());
                if (whenDone) whenDone();
            });
    // The lambda captures no this, so rankNow must work without members; collected_ is moved into
    // the task so the next search collects into a fresh container.
    watcher->setFuture(QtConcurrent::run([surname, sex, extraCharacters, lines = std::move(collected_)] {
        return rankNow(surname, sex, extraCharacters, candidatesFromLines(surname, lines));
    }));
    collected_.clear();
}

void RecommendedList::rank(const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters,
                           const NameCandidates& candidates)
{
    ++generation_;  // a ranking still running for an earlier search is not shown
    showRanking(rankNow(surname, sex, extraCharacters, candidates));
}

RecommendedList::Ranking RecommendedList::rankNow(const QString& surname, std::optional<ChildSex> sex,
                                                   const QString& extraCharacters, const NameCandidates& candidates)
{
    Ranking r;
    r.count = candidates.count;
    try {
        // A DbError while judging marks the ranking as failed instead of escaping the worker
        // thread.
        r.best = recommendNames(QualityJudge::forSearch(surname, sex, extraCharacters), candidates, kRecommendedListSize);
    } catch (const DbError&) {
        r.failed = true;
    }
    return r;
}

void RecommendedList::showRanking(const Ranking& ranking)
{
    // Old rows go first; on failure, clear also resets the count label and empty text to the idle
    // state and bumps the generation.
    model_->clear();
    if (ranking.failed) {
        clear();
        return;
    }
    for (const RecommendedName& name : ranking.best) {
        auto* item = new QStandardItem(recommendedLine(name));
        item->setToolTip(name.reason);
        item->setData(name.line, SearchLineRole);
        // The trimmed full name is what the cards display and what the menu copies.
        item->setData(nameOfResultLine(name.line).trimmed(), FullNameRole);
        item->setData(scoreOfLine(name.line), ScoreRole);
        item->setData(name.quality, QualityRole);
        model_->appendRow(item);
    }
    // The count comes from the candidates, not from the rows shown; with 250 candidates and 10
    // best, the label reads 从250个名字中推荐10个.
    countLabel->setText(QStringLiteral("从%1个名字中推荐%2个").arg(ranking.count).arg(ranking.best.size()));
    // With results, the empty text is cleared, since it is shown only when there are no rows.
    setEmptyText(ranking.best.isEmpty() ? kNothingRecommended : QString());
    pair_.setCurrentWidget(this);
}

void RecommendedList::addToShortlist(int row)
{
    const QStandardItem* item = model_->item(row);
    if (!item) return;
    pair_.addLineToChosen(item->data(SearchLineRole).toString());
}

void RecommendedList::openAnalysis(int row)
{
    const QStandardItem* item = model_->item(row);
    // The name for the analysis is taken from the displayed text, while the shortlist uses the
    // stored search line.
    if (item) pair_.openAnalysisOfName(nameOfResultLine(item->text()));
}

void RecommendedList::showContextMenu(QAbstractItemView* view, const QPoint& pos)
{
    // A right-click on empty space shows no menu; otherwise the row becomes current, so the
    // buttons act on it too.
    const QModelIndex at = view->indexAt(pos);
    if (!at.isValid()) return;
    view->setCurrentIndex(at);
    const int row = at.row();
    QMenu menu(view);
    QAction* add = menu.addAction(QStringLiteral("加入已选名字"), this, [this, row] { addToShortlist(row); });
    // The add action is disabled once the name is already on the shortlist.
    add->setEnabled(!isChosen(row));
    menu.addAction(QStringLiteral("查看详细分析"), this, [this, row] { openAnalysis(row); });
    menu.addAction(QStringLiteral("复制名字"), this, [this, row] {
        QApplication::clipboard()->setText(model_->item(row)->data(FullNameRole).toString());
    });
    // exec blocks until the menu closes; the chosen action then runs with the row captured above.
    menu.exec(view->viewport()->mapToGlobal(pos));
}
