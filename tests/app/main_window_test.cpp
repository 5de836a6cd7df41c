/*
 * Tests the main window TFrmIndex across its lifecycle: its starting page and frame, toolbar page
 * switching, what each exit path does with the .ldb lock files, the birth-row combo boxes, the
 * result grid, and the name-analysis and bazi pages producing and saving reports. endProcess is
 * replaced in every fixture, so an exit sets a flag instead of ending the test program.
 * MainWindowFixture runs over a folder without knowledge files. MainWindowPages runs over built
 * knowledge files and records notices.
 */
#include "app/calendar/bazi_page.h"
#include "app/frm_index.h"
#include "app/naming/name_list_pair.h"
#include "app/naming/poem_page.h"
#include "app/naming/naming_page.h"
#include "app/numerology/name_page.h"
#include "tests/app/notice_recorder.h"
#include "data/text_file.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A main window whose exit ends nothing but a flag, over a folder with no knowledge files.
struct MainWindowFixture : ::testing::Test {
    // dir() is the folder the window runs from and where the lock files are created and counted.
    FixtureDbs dbs;
    TFrmIndex window;
    bool ended = false;

    MainWindowFixture()
    {
        // Exits that end the program call this hook, so ended tells which paths reach it.
        window.endProcess = [this] { ended = true; };
        window.show();
    }

    void touchLockFiles()
    {
        // The exit paths remove different subsets of these five files. A full exit leaves only
        // KelFile.ldb, and closing the software from the naming page removes only Velmora.ldb and
        // dream.ldb.
        for (const char* name : {"Velmora.ldb", "dream.ldb", "Tgcode.ldb", "KelBirth.ldb", "KelFile.ldb"}) {
            QFile f(QDir(dbs.dir()).filePath(name));
            // Opening for writing creates an empty file. Only its existence matters.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QStringList remainingLockFiles() const
    {
        // The list is sorted by name, so it can be compared with literal lists in a fixed order.
        return QDir(dbs.dir()).entryList({"*.ldb"}, QDir::Files, QDir::Name);
    }
};

}  // namespace

TEST_F(MainWindowFixture, StartsInTheDesktopsFrameOnTheNamingPageWithoutAnyKnowledgeFile)
{
    EXPECT_TRUE(QDir(dbs.dir()).entryList({"*.dll"}).isEmpty());
    EXPECT_EQ(window.RzPageControl1->currentWidget(), window.TabSheet1);
    // An ordinary window: the desktop draws its frame and title bar, and it can be resized.
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    // Different minimum and maximum sizes mean the user can resize the window.
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    EXPECT_LE(window.minimumWidth(), 1024);
    EXPECT_LE(window.minimumHeight(), 700);
    // The tab bar stays hidden, so pages change only through the toolbar buttons.
    EXPECT_FALSE(window.RzPageControl1->tabBar()->isVisible());
    for (QTabWidget* inner : {static_cast<QTabWidget*>(window.namingPage->RzPageControl2),
                               static_cast<QTabWidget*>(window.poemPage->RzPageControl3),
                               static_cast<QTabWidget*>(window.poemPage->RzPageControl4)})
        EXPECT_EQ(inner->currentIndex(), 0) << inner->objectName().toStdString();
    EXPECT_EQ(window.namingState().ListPageSize, 500);
    EXPECT_FALSE(window.namingState().searching);
}

TEST_F(MainWindowFixture, EachToolbarButtonShowsItsPageAndCarriesItsHint)
{
    // Each case holds a button, the page it must show, and the start of its tooltip. RzToolButton2
    // comes last, so the window ends back on the naming page it starts on.
    const struct { QToolButton* button; QWidget* page; const char* hint; } cases[] = {
        {window.RzToolButton1, window.TabSheet3, "姓名详细分析及评分"},
        {window.RzToolButton3, window.TabSheet2, "八字简易分析及取名建议"},
        {window.RzToolButton4, window.TabSheet4, "英文名字参考大全"},
        {window.RzToolButton5, window.TabSheet5, "自动根据出生日期时间取小名"},
        {window.RzToolButton6, window.TabSheet6, "根据诗词或成语或自己输入文字内容参与搭配起名"},
        {window.RzToolButton7, window.TabSheet10, "取名知识及方法参考"},
        {window.RzToolButton8, window.TabSheet9, "缘分测试、民俗预测及吉祥数字等功能"},
        {window.RzToolButton10, window.TabSheet8, "关于我们"},
        {window.RzToolButton2, window.TabSheet1, "宝宝取名：输入基本信息后自动取名"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(window.RzPageControl1->currentWidget(), c.page) << c.hint;
        // Only the prefix is checked, so text after the hint doesn't matter.
        EXPECT_TRUE(c.button->toolTip().startsWith(QString::fromUtf8(c.hint))) << c.hint;
        EXPECT_FALSE(window.RzPageControl1->tabBar()->isVisible());
    }
    EXPECT_EQ(window.RzToolButton11->toolTip(), "最小化");
    EXPECT_EQ(window.RzToolButton12->toolTip(), "关闭");
}

TEST_F(MainWindowFixture, FullExitDeletesTheFourLockFilesAndEndsAtOnce)
{
    touchLockFiles();
    QTest::mouseClick(window.RzToolButton12, Qt::LeftButton);
    EXPECT_TRUE(ended);
    // Four of the five lock files are removed and KelFile.ldb stays.
    EXPECT_EQ(remainingLockFiles(), QStringList{"KelFile.ldb"});
}

TEST_F(MainWindowFixture, CloseSoftwareDeletesOnlyVelmoraAndDreamLocks)
{
    touchLockFiles();
    // Even with the searching flag set, the exit still ends the program and removes its lock
    // files.
    window.namingState().searching = true;  // a running search does not hold the exit up
    QTest::mouseClick(window.namingPage->RzBitBtn4, Qt::LeftButton);
    EXPECT_TRUE(ended);
    EXPECT_EQ(remainingLockFiles(), (QStringList{"KelBirth.ldb", "KelFile.ldb", "Tgcode.ldb"}));
}

TEST_F(MainWindowFixture, ClosingThroughTheSystemLeavesTheLockFiles)
{
    touchLockFiles();
    // Closing through the window system neither calls endProcess nor removes any lock file.
    window.close();
    EXPECT_FALSE(ended);
    EXPECT_EQ(remainingLockFiles().size(), 5);
}

TEST_F(MainWindowFixture, ExitWithoutLockFilesIsQuiet)
{
    // With no lock files present, the exit still reaches endProcess.
    QTest::mouseClick(window.RzToolButton12, Qt::LeftButton);
    EXPECT_TRUE(ended);
}

TEST_F(MainWindowFixture, BirthRowsOfferTheirItemsAndDefaults)
{
    // Every page starts on today, as for a new child, until details are entered.
    const QDate today = QDate::currentDate();
    const QString month = QString::number(today.month()), day = QString::number(today.day()),
                  year = QString::number(today.year());
    // Each case holds a box's object name, its current text, its item count and its last item. The
    // year boxes have 201 items ending at 2100, so they run from 1900 (2100 - 201 + 1). The hour
    // box's 24 items run from 子 0 to 子 23, and the minutes run from 0 to 59.
    const struct { const char* name; QString current; int count; const char* last; } cases[] = {
        {"CBsex", "男", 2, "女"},    {"ComDate3", "公历", 2, "农历"}, {"SYear2", year, 201, "2100"},
        {"SMonth", month, 12, "12"}, {"Xday", day, 31, "31"},       {"Shour5", "子 0", 24, "子 23"},
        {"CBFen3", "0", 60, "59"},   {"Xyear", year, 201, "2100"},  {"CBDate5", "公历", 2, "农历"},
        {"SMonth3", month, 12, "12"},
    };
    for (const auto& c : cases) {
        auto* box = window.findChild<QComboBox*>(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->currentText(), c.current) << c.name;
        EXPECT_EQ(box->count(), c.count) << c.name;
        EXPECT_EQ(box->itemText(box->count() - 1), QString::fromUtf8(c.last)) << c.name;
    }
    EXPECT_FALSE(window.findChild<QComboBox*>("CBsex")->isEditable());
    // The hour box is editable, which is why the pages below can set free text with setEditText.
    EXPECT_TRUE(window.findChild<QComboBox*>("Shour")->isEditable());
    EXPECT_EQ(window.findChild<QComboBox*>("Shour")->itemText(9), "巳 9");
    // Before anything is entered, readBirthInfo on the name page gives hour 子 0 and a solar date.
    const BirthInfo info = readBirthInfo(window.namePage->birthRow3);
    EXPECT_EQ(info.hour, "子 0");
    EXPECT_FALSE(info.isLunar());
}

TEST_F(MainWindowFixture, ResultGridHasItsHeadingsWidthsAndOnePageOfRows)
{
    const QStringList headings = {"编号", "名称", "繁体字", "拼音", "五行", "笔画", "五格", "三才", "分数"};
    const int widths[] = {36, 61, 61, 130, 58, 73, 90, 56, 30};
    QTableWidget* grid = window.namingPage->RzStringGrid1;
    // There are 11 columns, but the last two stay hidden outside the idiom mode.
    ASSERT_EQ(grid->columnCount(), 11) << "the idiom mode's 成语 and 寓意 follow";
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(grid->horizontalHeaderItem(c)->text(), headings[c]);
        // As specified, widened only where the heading would not fit.
        EXPECT_EQ(grid->columnWidth(c), std::max(widths[c], grid->horizontalHeader()->sectionSizeHint(c))) << c;
    }
    EXPECT_TRUE(grid->isColumnHidden(9) && grid->isColumnHidden(10)) << "shown in the idiom mode only";
    EXPECT_EQ(grid->rowCount(), 500);
    // The grid stays hidden until a search shows it.
    EXPECT_FALSE(grid->isVisible());
}

namespace {

// A shown main window over the real knowledge files, whose notices are recorded.
struct MainWindowPages : ::testing::Test {
    BuiltDbs dbs;
    NoticeRecorder recorder;
    // An alias, so the tests read the recorder's list directly.
    QStringList& notices = recorder.notices;
    TFrmIndex window;

    MainWindowPages()
    {
        window.endProcess = [] {};
        window.show();
    }
};

}  // namespace

TEST_F(MainWindowPages, TheNameAnalysisPageWritesItsReportOrTellsWhatIsMissing)
{
    // Calls the toolbar slot directly instead of clicking, and switches to the name analysis page.
    window.RzToolButton1Click();
    // With an empty surname, the click only posts a notice and leaves the report empty.
    QTest::mouseClick(window.namePage->RzButton1, Qt::LeftButton);
    EXPECT_EQ(notices, QStringList{"提示:姓不能为空!"});
    EXPECT_TRUE(window.namePage->RzMemo1->toPlainText().isEmpty());

    window.namePage->birthRow3.surname->setText("欧阳");
    window.namePage->birthRow3.givenName->setText("明华");
    window.namePage->birthRow3.year->setEditText("1980");
    window.namePage->birthRow3.month->setEditText("1");
    window.namePage->birthRow3.day->setEditText("1");
    window.namePage->birthRow3.hour->setEditText("午 12");
    QTest::mouseClick(window.namePage->RzButton1, Qt::LeftButton);
    const QStringList lines = window.namePage->RzMemo1->toPlainText().split('\n');
    ASSERT_GT(lines.size(), 40);
    EXPECT_EQ(lines[6], "您出生公历：1980年01月01日12点0分");
    // The compound surname 欧阳 gets its pinyin character by character, like the given name.
    EXPECT_TRUE(lines[15].startsWith("拼音:欧(ōu)  阳(yáng)  明(míng)  华(huá)")) << lines[15].toStdString();
}

TEST_F(MainWindowPages, TheBaziPageShowsWholeReportsAndSavesThem)
{
    window.RzToolButton3Click();
    window.baziPage->birthRow2.year->setEditText("1984");
    window.baziPage->birthRow2.month->setEditText("2");
    window.baziPage->birthRow2.day->setEditText("4");
    window.baziPage->birthRow2.hour->setEditText("午 12");
    QTest::mouseClick(window.baziPage->RzButton2, Qt::LeftButton);
    const QString report = window.baziPage->Memo1->toPlainText();
    EXPECT_TRUE(report.contains("八字：癸亥   乙丑   戊辰   戊午")) << report.toStdString();

    window.baziPage->birthRow2.hour->setEditText("");
    // With no hour, the click posts a notice and the previous report stays unchanged.
    QTest::mouseClick(window.baziPage->RzButton2, Qt::LeftButton);
    EXPECT_EQ(notices, QStringList{"提示:请选择出生小时!"});
    EXPECT_EQ(window.baziPage->Memo1->toPlainText(), report);

    QTemporaryDir dir;
    window.baziPage->birthRow2.surname->setText("张");
    window.baziPage->birthRow2.givenName->setText("三");
    // The hook receives a proposed file name, built from surname plus given name (张三.txt), and
    // places it in the temporary folder.
    window.baziPage->askSavePath = [&](QWidget*, const QString& name) { return QDir(dir.path()).filePath(name); };
    QTest::mouseClick(window.baziPage->RzBitBtn8, Qt::LeftButton);
    QFile saved(QDir(dir.path()).filePath("张三.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved text is GB18030 with CRLF line ends and a final CRLF. For example, "a\nb" is saved
    // as "a\r\nb\r\n".
    EXPECT_EQ(decodeGb18030(saved.readAll()), report.split('\n').join("\r\n") + "\r\n");
}
