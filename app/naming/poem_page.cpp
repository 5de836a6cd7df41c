/*
 * Builds and runs the poem-naming page: a top row of birth inputs and naming options, a tabbed
 * poem browser with a selection memo and a verse-library panel, and a fixed-width column of result
 * lists with the source of the current name. The browser walks from dynasty to author to poem:
 * BuildPoemTree fills the dynasty and author tree, a click on an author lists its poems, and a
 * click on a poem shows its text in MemoSgnr, from where "添加到已选" appends it to MemoYixuan.
 * RzBitBtn33Click names the child from MemoYixuan's text through RunPoemNaming on the
 * user-interface thread, and searching_ decides whether its lines reach the result list. A DbError
 * from the library is caught in each browser action, which then ends without a notice.
 */
#include "poem_page.h"

#include "app/naming/name_list_model.h"
#include "app/naming/name_list_pair.h"
#include "app/naming/recommended_list.h"
#include "app/naming/poem_icons.h"
#include "app/naming/verse_names_panel.h"
#include "app/notice.h"
#include "data/db_error.h"
#include "data/gbk_text.h"
#include "naming/given_name_cut.h"
#include "naming/poem_library.h"
#include "naming/poem_naming.h"
#include "naming/search_progress.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr int kSurnameMaxBytes = 4;   // two Chinese characters
constexpr int kSearchMaxBytes = 20;   // ten Chinese characters
// Tree items keep their library number under this role; numberOf reads it back.
constexpr int kNumberRole = Qt::UserRole;

// Creates a captioned push button with the given object name and appends it to the layout.
QPushButton* addButton(QWidget* parent, QBoxLayout* layout, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    return button;
}

// Keeps an edit box within a GB byte limit as the user types.
void limitBytes(QLineEdit* edit, int maxBytes)
{
    // textEdited fires only for the user's edits, so the setText below does not re-enter this
    // lambda, and text the program sets is not cut. Example: with the surname limit of 4 bytes,
    // typing a third Chinese character cuts the box back to its first two.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maxBytes](const QString& text) {
        if (gbkByteLength(text) > maxBytes) edit->setText(gbkLeft(text, maxBytes));
    });
}

// A headerless, read-only tree that selects one item at a time; both browser panes are made with
// it.
QTreeWidget* addTree(QWidget* parent, const char* name)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    return tree;
}

int numberOf(const QTreeWidgetItem* item)
{
    // A null item gives 0, and so does an item with no number stored, such as a dynasty node.
    return item ? item->data(0, kNumberRole).toInt() : 0;
}

}  // namespace

// backToNaming_ is kept for "返回起名"; it may be empty, which RzBitBtn34Click checks.
PoemPage::PoemPage(NamingState& state, std::function<void()> backToNaming, QWidget* parent)
    : QWidget(parent), state_(state), backToNaming_(std::move(backToNaming))
{
    setObjectName(QStringLiteral("TabSheet6"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(buildTopPanel());
    auto* body = new QHBoxLayout;
    // The browser takes all spare width; the list column beside it is held at 190 pixels by
    // buildLists.
    body->addWidget(buildBrowser(), 1);
    body->addWidget(buildLists());
    page->addLayout(body, 1);
}

QWidget* PoemPage::buildTopPanel()
{
    auto* panel = new QWidget(this);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);

    auto* first = new QHBoxLayout;
    first->setSpacing(4);
    first->addWidget(new QLabel(QStringLiteral("基本信息"), panel));
    // The birth row creates the surname box as well; Xing5 is taken from it below, so both names
    // refer to one widget.
    birthRow = addBirthRow(panel, first,
                           {QStringLiteral("Xing5"), QString(), QStringLiteral("CBsex5"), QStringLiteral("CBDate5"),
                            QStringLiteral("SYear5"), QStringLiteral("SMonth5"), QStringLiteral("Sday5"),
                            QStringLiteral("Shour5"), QStringLiteral("CBFen5")});
    Xing5 = birthRow.surname;
    limitBytes(Xing5, kSurnameMaxBytes);
    first->addStretch();
    rows->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    second->addWidget(new QLabel(QStringLiteral("起名方式"), panel));
    CBXingshi5 = new QComboBox(panel);
    CBXingshi5->setObjectName(QStringLiteral("CBXingshi5"));
    CBXingshi5->addItems({QStringLiteral("双字名"), QStringLiteral("单字名")});
    second->addWidget(CBXingshi5);
    CBSGBZ = new QCheckBox(QStringLiteral("根据八字五行匹配取名"), panel);
    CBSGBZ->setObjectName(QStringLiteral("CBSGBZ"));
    second->addWidget(CBSGBZ);
    RzBitBtn33 = addButton(panel, second, "RzBitBtn33", QStringLiteral("马上起名"));
    RzBitBtn31 = addButton(panel, second, "RzBitBtn31", QStringLiteral("停止起名"));
    RzBitBtn34 = addButton(panel, second, "RzBitBtn34", QStringLiteral("返回起名"));
    connect(RzBitBtn33, &QPushButton::clicked, this, &PoemPage::RzBitBtn33Click);
    connect(RzBitBtn31, &QPushButton::clicked, this, &PoemPage::RzBitBtn31Click);
    connect(RzBitBtn34, &QPushButton::clicked, this, &PoemPage::RzBitBtn34Click);
    second->addWidget(new QLabel(QStringLiteral("提示：双击名字列表查看详细分析"), panel));
    searchStatus = new QLabel(panel);
    searchStatus->setObjectName(QStringLiteral("searchStatus"));
    second->addSpacing(12);
    // The status takes the rest of the row and never widens it, however long its text.
    searchStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    second->addWidget(searchStatus, 1);
    rows->addLayout(second);
    return panel;
}

QWidget* PoemPage::buildBrowser()
{
    RzPageControl4 = new QTabWidget(this);
    RzPageControl4->setObjectName(QStringLiteral("RzPageControl4"));

    RzTabSheet3 = new QWidget(RzPageControl4);
    RzTabSheet3->setObjectName(QStringLiteral("RzTabSheet3"));
    auto* browser = new QVBoxLayout(RzTabSheet3);
    browser->setContentsMargins(2, 2, 2, 2);
    auto* panes = new QHBoxLayout;
    TreeViewInit = addTree(RzTabSheet3, "TreeViewInit");
    RzTreeView1 = addTree(RzTabSheet3, "RzTreeView1");
    RzTreeView1->setRootIsDecorated(false);  // a flat list: no lines, no expand buttons
    MemoSgnr = new QPlainTextEdit(RzTabSheet3);
    MemoSgnr->setObjectName(QStringLiteral("MemoSgnr"));
    MemoSgnr->setReadOnly(true);
    MemoSgnr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoSgnr->setContextMenuPolicy(Qt::PreventContextMenu);  // no copy command
    // The filter lets eventFilter swallow cut and paste keys before the editor sees them.
    MemoSgnr->installEventFilter(this);
    panes->addWidget(TreeViewInit, 2);
    panes->addWidget(RzTreeView1, 2);
    panes->addWidget(MemoSgnr, 3);
    browser->addLayout(panes, 1);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("快速查找"), RzTabSheet3));
    EditTiaojian = new QLineEdit(RzTabSheet3);
    EditTiaojian->setObjectName(QStringLiteral("EditTiaojian"));
    limitBytes(EditTiaojian, kSearchMaxBytes);
    bar->addWidget(EditTiaojian);
    RzBitBtn41 = addButton(RzTabSheet3, bar, "RzBitBtn41", QStringLiteral("查找"));
    RzBitBtn42 = addButton(RzTabSheet3, bar, "RzBitBtn42", QStringLiteral("显示所有"));
    RzBitBtn40 = addButton(RzTabSheet3, bar, "RzBitBtn40", QStringLiteral("添加到已选"));
    RzBitBtn39 = addButton(RzTabSheet3, bar, "RzBitBtn39", QStringLiteral("清空已选"));
    browser->addLayout(bar);
    RzPageControl4->addTab(RzTabSheet3, QStringLiteral("诗词列表"));

    RzTabSheet4 = new QWidget(RzPageControl4);
    RzTabSheet4->setObjectName(QStringLiteral("RzTabSheet4"));
    auto* selection = new QVBoxLayout(RzTabSheet4);
    selection->setContentsMargins(2, 2, 2, 2);
    MemoYixuan = new QPlainTextEdit(RzTabSheet4);
    MemoYixuan->setObjectName(QStringLiteral("MemoYixuan"));
    MemoYixuan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    selection->addWidget(MemoYixuan);
    RzPageControl4->addTab(RzTabSheet4, QStringLiteral("已选诗词(根据诗词内容或自己输入文字自动匹配取名)"));
    // Names from the whole library or one collection, with the page's own inputs.
    verseNames = new VerseNamesPanel([this] { return verseNamingInput(); }, state_.shortlist, RzPageControl4);
    RzPageControl4->addTab(verseNames, QStringLiteral("诗库起名"));

    // On the press, not the release: selecting a dynasty closes the one before, and the rows move
    // under the mouse before the button comes up.
    connect(TreeViewInit, &QTreeWidget::itemPressed, this, &PoemPage::TreeViewInitClick);
    // Single-expand: the selected dynasty opens, the one selected before closes.
    connect(TreeViewInit, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        // An author node maps to its parent dynasty, and a dynasty (or null) to itself. Example:
        // moving from an author under one dynasty to a second dynasty closes the first and opens
        // the second; moving between two authors of the same dynasty closes nothing.
        const auto dynastyOf = [](QTreeWidgetItem* item) { return item && item->parent() ? item->parent() : item; };
        if (before && dynastyOf(before) != dynastyOf(now)) dynastyOf(before)->setExpanded(false);
        if (now) now->setExpanded(true);
    });
    connect(RzTreeView1, &QTreeWidget::itemClicked, this, &PoemPage::RzTreeView1Click);
    connect(RzBitBtn41, &QPushButton::clicked, this, &PoemPage::RzBitBtn41Click);
    connect(RzBitBtn42, &QPushButton::clicked, this, &PoemPage::RzBitBtn42Click);
    connect(RzBitBtn40, &QPushButton::clicked, this, &PoemPage::RzBitBtn40Click);
    connect(RzBitBtn39, &QPushButton::clicked, this, &PoemPage::RzBitBtn39Click);
    RzPageControl4->setCurrentIndex(0);
    return RzPageControl4;
}

QWidget* PoemPage::buildLists()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    RzPageControl3 = new NameListPair({QStringLiteral("RzPageControl3"),
                                       QStringLiteral("名字列表"), QStringLiteral("ListBox3"),
                                       QStringLiteral("已选名字"), QStringLiteral("ListBox4"),
                                       {QStringLiteral("RzBitBtn35"), QStringLiteral("复制名字")},
                                       {QStringLiteral("RzBitBtn36"), QStringLiteral("添加到已选")},
                                       {QStringLiteral("RzBitBtn37"), QStringLiteral("复制已选")},
                                       {QStringLiteral("RzBitBtn38"), QStringLiteral("清空已选")}},
                                      [this] { return NameAnalysisInputs{Xing5->text(), readBirthInfo(birthRow)}; },
                                      column);
    // The result lists and the verse panel work on the same shortlist object in state_.
    RzPageControl3->shareShortlist(state_.shortlist);
    // Here the source comes without its "出处：" label; LabelChuchu, through showSourceOf, shows it
    // with the label.
    RzPageControl3->sourceOf = [this](const QString& given) {
        return PoemNameSource(MemoYixuan->toPlainText(), given).remove(QStringLiteral("出处："));
    };
    recommendedList = new RecommendedList(*RzPageControl3, QStringLiteral("ListBoxRecommended5"));
    RzPageControl3->setFixedWidth(190);
    layout->addWidget(RzPageControl3, 1);
    // Copying names reports the count in the status line, in place of the search's found-names
    // text.
    connect(RzPageControl3, &NameListPair::namesCopied, this,
            [this](qsizetype count) { searchStatus->setText(copiedNamesText(count)); });
    LabelChuchu = new QLabel(column);
    LabelChuchu->setObjectName(QStringLiteral("LabelChuchu"));
    LabelChuchu->setWordWrap(true);
    LabelChuchu->setFixedWidth(190);
    layout->addWidget(LabelChuchu);
    // Moving the current row in either list shows where that name comes from in the selected
    // poems.
    for (QListView* list : {RzPageControl3->resultList, RzPageControl3->chosenList})
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { showSourceOf(current.data().toString()); });
    return column;
}

void PoemPage::showSourceOf(const QString& line)
{
    // The given name is what is left of the line's name once the surname in Xing5 is cut off; the
    // source is looked up in MemoYixuan's current text, so editing the selection changes later
    // lookups.
    const QString given = givenNameAfterSurname(nameOfResultLine(line), Xing5->text());
    // An empty line, as when a list is cleared, empties the label.
    LabelChuchu->setText(line.isEmpty() ? QString() : PoemNameSource(MemoYixuan->toPlainText(), given));
}

// --- the naming ---

VerseNamingInput PoemPage::verseNamingInput() const
{
    VerseNamingInput in;
    in.surnameBox = Xing5->text();
    // Index 1 of CBXingshi5 is "单字名".
    in.oneCharacter = CBXingshi5->currentIndex() == 1;
    in.matchChart = CBSGBZ->isChecked();
    in.birth = readBirthInfo(birthRow);
    // Unlike the input that RzBitBtn33Click builds, this one carries no missing elements from
    // state_.
    in.elements = state_.elementChoice;
    return in;
}

void PoemPage::RzBitBtn33Click()
{
    PoemNamingInput in;
    in.surnameBox = Xing5->text();
    in.text = MemoYixuan->toPlainText();
    in.oneCharacter = CBXingshi5->currentIndex() == 1;
    in.matchChart = CBSGBZ->isChecked();
    in.birth = readBirthInfo(birthRow);
    in.missingElements = state_.missingElements;
    in.elements = state_.elementChoice;
    // The list empties at every start that passes the two input checks, before the chart is read.
    if (!in.surnameBox.trimmed().isEmpty() && !in.text.trimmed().isEmpty()) {
        RzPageControl3->results().clear();
        recommendedList->clear();
    }

    searchStatus->setText(foundNamesText(0, SearchProgress::Running));
    searchStatus->repaint();  // the search runs here, on this thread: show that it has begun
    const PoemNamingOutcome outcome = RunPoemNaming(in);
    // The outcome's missing elements are written back whatever the end, a refusal included.
    state_.missingElements = outcome.missingElements;
    // A start past its checks is a running search until "停止起名" clears the flag; the lines are
    // added only while it stands. The flag is this page's: the classic search has its own.
    if (outcome.end != PoemNamingEnd::Refused) searching_ = true;
    switch (outcome.end) {
    case PoemNamingEnd::Refused:
        searchStatus->clear();
        showNotice(this, outcome.message);
        if (outcome.focusSurname) Xing5->setFocus();
        return;
    // Abandoned leaves searching_ set but shows no status.
    case PoemNamingEnd::Abandoned:
        searchStatus->clear();
        return;
    case PoemNamingEnd::NoName:
        searchStatus->setText(foundNamesText(0, SearchProgress::Ended));
        showNotice(this, NoPoemNameMessage(), NoPoemNameCaption());
        return;
    case PoemNamingEnd::Listed:
        break;
    }
    const QStringList lines = outcome.names.lines();
    // Lines are added only if searching_ still stands once RunPoemNaming has returned.
    if (searching_) {
        RzPageControl3->results().append(lines);
        const PoemNames& names = outcome.names;
        NameCandidates candidates;
        candidates.count = names.size();
        // The callbacks capture names by reference, so they are valid only during the rank call
        // below.
        candidates.given = [&](int i) { return names.givenName(i); };
        candidates.score = [&](int i) { return names.score(i); };
        candidates.line = [&](int i) { return names.line(i); };
        // The sex is read from the birth input's text: only "女" counts as a girl.
        recommendedList->rank(in.surnameBox.trimmed(), in.birth.sex == QStringLiteral("女") ? ChildSex::Girl : ChildSex::Boy, QString(),
                              candidates);
    }
    // The count is taken from the list, not the outcome, so a search that did not add its lines
    // reports what the list already holds.
    searchStatus->setText(foundNamesText(RzPageControl3->results().lines().size(), SearchProgress::Ended));
}

void PoemPage::RzBitBtn31Click()
{
    // A click with no search standing leaves the status as it is.
    if (!searching_) return;
    searching_ = false;
    searchStatus->setText(foundNamesText(RzPageControl3->results().lines().size(), SearchProgress::Stopped));
}

void PoemPage::RzBitBtn34Click()
{
    if (backToNaming_) backToNaming_();
}

// --- the poem browser ---

void PoemPage::BuildPoemTree(const QString& filter)
{
    // The author tree is emptied first, so a library error leaves it empty or partly filled while
    // the poem list and text keep their contents.
    TreeViewInit->clear();
    try {
        const QIcon dynastyIcon = poemNodeIcon(PoemNodeKind::Dynasty), authorIcon = poemNodeIcon(PoemNodeKind::Author);
        // The free function BuildPoemTree reads the library; this member only turns its dynasties
        // and authors into tree nodes.
        for (const PoemDynasty& dynasty : ::BuildPoemTree(filter)) {
            auto* node = new QTreeWidgetItem(TreeViewInit, {dynasty.name});
            node->setIcon(0, dynastyIcon);
            for (const PoemAuthor& author : dynasty.authors) {
                auto* child = new QTreeWidgetItem(node, {author.name});
                child->setIcon(0, authorIcon);
                // Only author nodes carry a number; TreeViewInitClick passes it to AuthorPoems.
                child->setData(0, kNumberRole, author.number);
            }
        }
    } catch (const DbError&) {
        return;  // an unreadable library ends the action silently
    }
    RzTreeView1->clear();
    MemoSgnr->clear();
}

void PoemPage::TreeViewInitClick()
{
    const QTreeWidgetItem* node = TreeViewInit->currentItem();
    if (!node) return;
    RzTreeView1->clear();
    try {
        const QIcon poemIcon = poemNodeIcon(PoemNodeKind::Poem);
        // The poems are filtered by the quick-search box as it reads now, which may differ from
        // the filter the tree was built with.
        for (const PoemEntry& poem : AuthorPoems(numberOf(node), EditTiaojian->text().trimmed())) {
            auto* item = new QTreeWidgetItem(RzTreeView1, {poem.title});
            item->setIcon(0, poemIcon);
            item->setData(0, kNumberRole, poem.number);
        }
    } catch (const DbError&) {
        return;
    }
    // The poem text is cleared only when the poem list was filled without error.
    MemoSgnr->clear();
}

void PoemPage::RzTreeView1Click()
{
    const QTreeWidgetItem* poem = RzTreeView1->currentItem();
    if (!poem) return;
    try {
        // On a library error the text of the previous poem stays shown.
        MemoSgnr->setPlainText(PoemText(numberOf(poem)));
    } catch (const DbError&) {
    }
}

void PoemPage::RzBitBtn41Click()
{
    const QString filter = EditTiaojian->text().trimmed();
    // An empty filter does nothing here; "显示所有" is the way back to the full tree.
    if (!filter.isEmpty()) BuildPoemTree(filter);
}

void PoemPage::RzBitBtn42Click()
{
    // Clearing the box also drops the filter that TreeViewInitClick would apply to the poems.
    EditTiaojian->clear();
    BuildPoemTree(QString());
}

void PoemPage::RzBitBtn40Click()
{
    const QString poem = MemoSgnr->toPlainText();
    // A blank text, as when no poem is chosen, adds nothing.
    if (poem.trimmed().isEmpty()) return;
    MemoYixuan->setPlainText(AddPoemToSelection(MemoYixuan->toPlainText(), poem));
    // The cursor goes to the end so that the poem just added is in view.
    MemoYixuan->moveCursor(QTextCursor::End);
}

void PoemPage::RzBitBtn39Click()
{
    MemoYixuan->clear();
}

// The poem text leaves the browser only through "添加到已选": Ctrl+C, Ctrl+V and Ctrl+X (Ctrl alone,
// as the platform's other copy, cut and paste keys) do nothing in MemoSgnr.
bool PoemPage::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride is filtered as well as KeyPress, so that the platform's cut and paste
    // shortcuts cannot fire before the key press arrives.
    if (watched == MemoSgnr && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The text may be copied (Ctrl+C) to quote a verse; it is never cut or pasted over.
        const bool ctrlLetter = key->modifiers() == Qt::ControlModifier &&
                                (key->key() == Qt::Key_V || key->key() == Qt::Key_X);
        if (ctrlLetter || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste)) {
            event->accept();
            // Accepting the override keeps the key from triggering a shortcut and sends it on as a
            // key press; that key press is then eaten by returning true.
            return event->type() == QEvent::KeyPress;
        }
    }
    // Every other event, and every event for another object, goes on to QWidget.
    return QWidget::eventFilter(watched, event);
}
