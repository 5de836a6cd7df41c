// The tab "推荐名字" of a naming page's result lists: the best names of the last search by their
// 音形义 judgement (naming/recommended_names.h), each with its reason in the tool tip. It is the
// first tab, as it is the first thing a parent should see; the search's own lists stay one click
// away. A name goes to the shortlist with one click on "加入已选" or from the context menu, and a
// double-click opens its analysis, as in the other lists.
#pragma once

#include "naming/recommended_names.h"

#include <QWidget>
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
    // Lines of a search that arrives in batches, ranked when it ends.
    void collect(const QStringList& lines) { collected_ += lines; }
    void rankCollected(const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters);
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
    int currentRow() const;
    void setEmptyText(const QString& text);

    NameListPair& pair_;
    QStandardItemModel* model_;
    QStringList collected_;
    QString emptyText_;
};
