/*
 * Builds the two-tab name list widget. One tab is a result list backed by a NameListModel; the
 * other is a chosen list backed by a ShortlistListModel that wraps a Shortlist, with extra
 * buttons, a context menu and the Delete key. Result lines become ShortlistName values through
 * nameOfLine, which cuts off the surname using the page's surname box. The page's inputs_ callback
 * is asked for the surname and birth each time an action needs them, and the answer is not kept.
 * Saving, opening, comparing and reports are handed to the shortlist file functions, the compare
 * window and the report output.
 */
#include "name_list_pair.h"

#include "app/frm_name_main.h"
#include "app/naming/compare_window.h"
#include "app/naming/name_list_model.h"
#include "app/naming/name_report_output.h"
#include "app/notice.h"
#include "app/skin.h"
#include "naming/given_name_cut.h"
#include "naming/shortlist_file.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QBoxLayout>
#include <QClipboard>
#include <QTabBar>
#include <QListView>
#include <QPushButton>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// A 14-pixel bold name sits in a 15-pixel row; the two values go together.
constexpr int kNameFontPixels = 14;
constexpr int kRowPixels = 15;

// Rows of one fixed height, so that the view never measures a line.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Keeps the style's width but forces the height, so every row is kRowPixels tall whatever
        // the font measures.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowPixels};
    }
};

QString selectedLine(const QListView* list)
{
    // With single selection at most one index is picked; an empty selection gives an empty string,
    // which callers treat as nothing to do.
    const QModelIndexList picked = list->selectionModel()->selectedIndexes();
    return picked.isEmpty() ? QString() : picked.front().data().toString();
}

void putOnClipboard(const QStringList& lines)
{
    QApplication::clipboard()->setText(lines.join(u'\n'));
}

}  // namespace

NameListPair::NameListPair(const NameListPairNames& names, InputsOfPage inputs, QWidget* parent)
    : QTabWidget(parent), results_(new NameListModel(this)),
      chosen_(new ShortlistListModel(*new Shortlist(this), [this](const QString& line) { return nameOfLine(line); }, this)),
      inputs_(std::move(inputs))
{
    setObjectName(names.pageControl);
    // Three four-character tabs share a narrow pane: tighter tabs keep all three in view, without
    // scroll arrows hiding the third.
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    openAnalysis = [this](const QString& surname, const QString& givenName, const BirthInfo& birth) {
        // The analysis window opens over this widget's top-level window and is given the current
        // shortlist as its last argument.
        TFrmNameMain::ShowNameAnalysis(window(), surname, birth.sex.trimmed(), birth.year, givenName,
                                       birth.isLunar() ? 1 : 0, birth.minute, birth.hour, birth.day, birth.month,
                                       &shortlist());
    };
    // The result tab is added first and the chosen tab second, so index 0 below opens on the
    // results.
    resultList = addListTab(names.resultTab, names.resultList, results_, copyResultsButton, names.copyResults,
                            addToChosenButton, names.addToChosen);
    chosenList = addListTab(names.chosenTab, names.chosenList, chosen_, copyChosenButton, names.copyChosen,
                            clearChosenButton, names.clearChosen);
    connect(copyResultsButton, &QPushButton::clicked, this, &NameListPair::copyResults);
    connect(addToChosenButton, &QPushButton::clicked, this, &NameListPair::addToChosen);
    connect(copyChosenButton, &QPushButton::clicked, this, &NameListPair::copyChosen);
    connect(clearChosenButton, &QPushButton::clicked, this, &NameListPair::clearChosen);
    addChosenActions();
    setCurrentIndex(0);
}

void NameListPair::addChosenActions()
{
    QWidget* page = chosenList->parentWidget();
    // The chosen page's layout is the QVBoxLayout made in addListTab, so the new rows go below its
    // list and first button row.
    auto* rows = qobject_cast<QVBoxLayout*>(page->layout());
    auto addRow = [&](std::initializer_list<std::pair<QPushButton**, const char16_t*>> buttons) {
        auto* row = new QHBoxLayout;
        for (auto [button, caption] : buttons) {
            *button = new QPushButton(QString::fromUtf16(caption), page);
            row->addWidget(*button);
        }
        rows->addLayout(row);
    };
    // Two buttons a row, as under each list, so that they fit the narrow pane.
    addRow({{&removeChosenButton, u"移除"}, {&saveChosenButton, u"保存已选"}});
    addRow({{&openChosenButton, u"打开已选"}, {&compareChosenButton, u"比较已选"}});
    removeChosenButton->setObjectName(QStringLiteral("removeChosenButton"));
    saveChosenButton->setObjectName(QStringLiteral("saveChosenButton"));
    openChosenButton->setObjectName(QStringLiteral("openChosenButton"));
    compareChosenButton->setObjectName(QStringLiteral("compareChosenButton"));
    connect(removeChosenButton, &QPushButton::clicked, this, &NameListPair::removeChosen);
    connect(saveChosenButton, &QPushButton::clicked, this, &NameListPair::saveChosen);
    connect(openChosenButton, &QPushButton::clicked, this, &NameListPair::openChosen);
    connect(compareChosenButton, &QPushButton::clicked, this, &NameListPair::compareChosen);
    chosenList->installEventFilter(this);  // the Delete key removes, as 移除 does

    // The context menu of a chosen name: its analysis, its report book, its removal.
    chosenList->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto addAction = [&](const QString& text, void (NameListPair::*slot)()) {
        auto* action = new QAction(text, chosenList);
        connect(action, &QAction::triggered, this, slot);
        chosenList->addAction(action);
    };
    addAction(QStringLiteral("查看详细分析"), &NameListPair::openCurrentChosen);
    addAction(QStringLiteral("起名报告书（PDF）"), &NameListPair::saveReportOfChosen);
    addAction(QStringLiteral("移除"), &NameListPair::removeChosen);
}

void NameListPair::openCurrentChosen()
{
    openSelectedLine(chosenList);
}

void NameListPair::saveReportOfChosen()
{
    const QModelIndex current = chosenList->currentIndex();
    // The view row indexes shortlist().names() directly, so the chosen model's rows must follow
    // the shortlist's order; a row beyond its end does nothing.
    if (!current.isValid() || size_t(current.row()) >= shortlist().names().size()) return;
    const ShortlistName& name = shortlist().names()[size_t(current.row())];
    std::optional<BirthInfo> birth;
    // Without inputs the report is made with no birth details.
    if (inputs_) birth = inputs_().birth;
    saveNameReportPdf(this, {name.surname, name.givenName, name.source, birth, QDate::currentDate()}, askSavePath);
}

bool NameListPair::eventFilter(QObject* watched, QEvent* event)
{
    // Only the Delete key on the chosen list is consumed; every other event goes on to the base
    // filter.
    if (watched == chosenList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeChosen();
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

void NameListPair::shareShortlist(Shortlist& list)
{
    // own is read before show switches the model. It is deleted only when it differs from the new
    // list and was created by this pair, so sharing the same list again, or replacing a list owned
    // elsewhere, deletes nothing.
    Shortlist* own = &shortlist();
    chosen_->show(list);
    if (own != &list && own->parent() == this) own->deleteLater();
}

ShortlistName NameListPair::nameOfLine(const QString& line) const
{
    const QString name = nameOfResultLine(line).trimmed();
    // The surname is cut using the surname box as it stands now. For the name 欧阳明, if
    // surnameOfFullName returns 欧阳 (2 characters), given is mid(2), which is 明.
    const QString surname = surnameOfFullName(name, inputs_ ? inputs_().surnameBox : QString());
    const QString given = name.mid(surname.size());
    // Without a sourceOf function the source is empty; the original line is kept with the name.
    return {surname, given, sourceOf ? sourceOf(given) : QString(), line};
}

QListView* NameListPair::addListTab(const QString& tab, const QString& listName, QAbstractItemModel* model,
                                    QPushButton*& left, const NameListPairNames::Button& leftNames,
                                    QPushButton*& right, const NameListPairNames::Button& rightNames)
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* list = new QListView(page);
    list->setObjectName(listName);
    list->setModel(model);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new FixedRowDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont font = list->font();
    font.setPixelSize(kNameFontPixels);
    font.setBold(true);
    list->setFont(font);
    QPalette palette = list->palette();
    // The names are drawn in the skin's Warning colour, taken from the list's own palette.
    palette.setColor(QPalette::Text, skinTextColour(SkinText::Warning, palette));
    list->setPalette(palette);
    // A double-click opens the selected line rather than reading the clicked index.
    connect(list, &QListView::doubleClicked, this, [this, list] { openSelectedLine(list); });
    column->addWidget(list);

    auto* buttons = new QHBoxLayout;
    auto makeButton = [&](const NameListPairNames::Button& n) {
        auto* button = new QPushButton(n.caption, page);
        button->setObjectName(n.name);
        buttons->addWidget(button);
        return button;
    };
    left = makeButton(leftNames);
    right = makeButton(rightNames);
    column->addLayout(buttons);

    addTab(page, tab);
    return list;
}

void NameListPair::addToChosen()
{
    addLineToChosen(selectedLine(resultList));
}

void NameListPair::addLineToChosen(const QString& line)
{
    // Empty lines and lines the chosen list already holds are ignored, so the shortlist has no
    // duplicate lines.
    if (line.isEmpty() || chosen_->contains(line)) return;
    chosen_->append({line});
}

void NameListPair::clearChosen()
{
    chosen_->clear();
}

void NameListPair::removeChosen()
{
    const QModelIndex current = chosenList->currentIndex();
    // Without a current row nothing is removed.
    if (current.isValid()) shortlist().remove(current.row());
}

void NameListPair::saveChosen()
{
    // The check comes before the file dialog, so an empty list never asks for a path.
    if (shortlist().isEmpty()) {
        showNotice(this, QStringLiteral("已选名字为空，没有可保存的名字"));
        return;
    }
    const QString path = askSavePath(window(), QStringLiteral("保存已选"), QStringLiteral("已选名字.txt"),
                                     QStringLiteral("文本文件 (*.txt)"));
    if (path.isEmpty()) return;
    // The shortlist is marked saved only after a successful write; on failure it keeps its unsaved
    // state.
    if (const auto written = writeShortlistFile(withSuffix(path, QStringLiteral(".txt")), shortlist().names()); !written)
        showNotice(this, written.error());
    else
        shortlist().markSaved();
}

void NameListPair::openChosen()
{
    const QString path = askOpenPath(window(), QStringLiteral("打开已选"), QString(), QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
    if (path.isEmpty()) return;
    // The surname box is used to split the names read from the file.
    const auto read = readShortlistFile(path, inputs_ ? inputs_().surnameBox : QString());
    if (!read) {
        showNotice(this, read.error());
        return;
    }
    std::vector<ShortlistName> names = read->names;
    runAction(this, [&] {
        // Each name's display line is rebuilt before the names are added, so they show the same
        // way as names added from the results.
        for (ShortlistName& n : names) n.line = shortlistLineOf(n);
    });
    // The notice reports both what was read and what addAll returned.
    showNotice(this, shortlistReadNotice(*read, shortlist().addAll(names)));
}

void NameListPair::compareChosen()
{
    if (shortlist().isEmpty()) {
        showNotice(this, QStringLiteral("请先把要比较的名字添加到已选"));
        return;
    }
    std::optional<BirthInfo> birth;
    if (inputs_) birth = inputs_().birth;
    // The compare window opens over this widget with the shortlist's names as they are now.
    openCompareWindow(this, shortlist().names(), birth);
}

void NameListPair::copyResults()
{
    putOnClipboard(results_->lines());
    // The signal carries the number of lines copied, for the page's status line.
    emit namesCopied(results_->lines().size());
}

void NameListPair::copyChosen()
{
    putOnClipboard(chosen_->lines());
    emit namesCopied(chosen_->lines().size());
}

void NameListPair::openSelectedLine(QListView* list)
{
    const QString line = selectedLine(list);
    if (line.isEmpty()) return;
    // nameOfResultLine cuts the name out of the whole result line before the analysis opens.
    openAnalysisOfName(nameOfResultLine(line));
}

void NameListPair::openAnalysisOfName(const QString& name)
{
    // A blank name, or a pair created without inputs, opens nothing.
    if (name.trimmed().isEmpty() || !inputs_) return;
    const NameAnalysisInputs in = inputs_();
    // The surname is trimmed, and the given name is whatever givenNameAfterSurname leaves after
    // the box's surname.
    openAnalysis(in.surnameBox.trimmed(), givenNameAfterSurname(name, in.surnameBox), in.birth);
}
