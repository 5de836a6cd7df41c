// The tab "推荐名字" of a naming page's result lists: the best names of the last search by their
// 音形义 judgement (naming/recommended_names.h), each with its reason in the tool tip. It is the
// first tab, as it is the first thing a parent should see; the search's own lists stay one click
// away. A name goes to the shortlist with one click on "加入已选" or from the context menu, and a
// double-click opens its analysis, as in the other lists.
#pragma once

#include "naming/recommended_names.h"

#include <QWidget>
#include <functional>
#include <optional>

class NameListPair;
class QAbstractItemView;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;

class RecommendedList : public QWidget {
    Q_OBJECT
public:
    // What each row holds besides its shown line.
    enum Role { SearchLineRole = Qt::UserRole + 1, FullNameRole, ScoreRole, QualityRole };

    // Inserts itself as the first tab of pair; listName is its list's object name.
    RecommendedList(NameListPair& pair, const QString& listName);
    ~RecommendedList() override;  // waits for rankings still running

    QListView* list;
    QPushButton *addButton, *openButton;  // "加入已选", "查看分析"
    QLabel* countLabel;                   // how many names the search found and how many are shown
    QStandardItemModel& model() const { return *model_; }
    int rowCount() const;
    QString line(int row) const;
    QString toolTip(int row) const;
    // The status shown while the tab is empty: a search runs, or none has run.
    const QString& emptyText() const { return emptyText_; }
    bool isChosen(int row) const;  // the shortlist holds the row's name

    void clear();
    // A search has started: the tab empties and says that it will fill when the search ends.
    void searchStarted();
    // Lines of a search that arrives in batches, ranked when it ends. The ranking of a hundred
    // thousand names takes about a tenth of a second, so it runs on a worker thread and the window
    // goes on answering; whenDone runs on this thread once it is over, shown or (when a new search
    // has started meanwhile) dropped.
    void collect(const QStringList& lines) { collected_ += lines; }
    void rankCollected(const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters,
                       std::function<void()> whenDone = {});
    // Judges the candidates, shows the best and brings the tab to the front. A knowledge file that
    // cannot be read leaves the tab empty: the search's own lists are complete without it.
    void rank(const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters,
              const NameCandidates& candidates);

    // The actions on one row, for this tab and any other view of its model.
    void addToShortlist(int row);
    void openAnalysis(int row);
    // The context menu of a view of the model at pos (viewport coordinates).
    void showContextMenu(QAbstractItemView* view, const QPoint& pos);

signals:
    void changed();  // rows, status or shortlist marks

private:
    // What a ranking gives: the best names of count candidates, or nothing when a knowledge file
    // could not be read.
    struct Ranking {
        QList<RecommendedName> best;
        int count = 0;
        bool failed = false;
    };
    static Ranking rankNow(const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters,
                           const NameCandidates& candidates);
    void showRanking(const Ranking& ranking);
    int currentRow() const;
    void setEmptyText(const QString& text);

    NameListPair& pair_;
    QStandardItemModel* model_;
    QStringList collected_;
    QString emptyText_;
    quint64 generation_ = 0;  // counts the searches started, to drop a stale ranking
};
