// Every window a user can open from the main window, opened by clicking what the user clicks and
// closed every way the user can: its visible close button, Escape, the window's close() and the
// window system's close request. Each window must be deleted on closing (the leak check of the
// sanitizer builds sees any that is not), leave no modal state behind, and open again.
#include "app/frm_index.h"
#include "app/calendar/bazi_page.h"
#include "app/frm_name_main.h"
#include "app/naming/name_list_model.h"
#include "app/naming/name_list_pair.h"
#include "app/naming/naming_page.h"
#include "app/naming/nickname_page.h"
#include "app/reference/omen_window.h"
#include "app/tools/tools_page.h"
#include "app/window_opening.h"
#include "tests/app/notice_recorder.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The four ways a window can be closed. The first test walks them in the order listed, so every
// window is closed each way in turn.
enum class CloseWay { Button, Escape, WidgetClose, WindowSystem };

// Gives the words for a way, used in the failure messages. The final empty string is returned only
// for a value outside the four cases.
const char* nameOf(CloseWay way)
{
    switch (way) {
    case CloseWay::Button: return "its close button";
    case CloseWay::Escape: return "Escape";
    case CloseWay::WidgetClose: return "close()";
    case CloseWay::WindowSystem: return "the window system's close request";
    }
    return "";
}

// Members are built in the order declared, so the databases and the notice recorder exist before
// the main window is built and are destroyed after it. Each test starts with the main window
// shown.
struct MainWindowOpenings : ::testing::Test {
    BuiltDbs dbs;
    NoticeRecorder notices;
    TFrmIndex main;

    MainWindowOpenings()
    {
        // A request to end the process becomes a test failure instead of ending the whole test
        // run.
        main.endProcess = [] { ADD_FAILURE() << "the program tried to end"; };
        main.show();
        // The main window must be exposed before the clicks below can reach it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    ~MainWindowOpenings() override
    {
        // The destructor body runs before any member is destroyed. So it checks the notices raised
        // while the test ran, with the main window still alive.
        EXPECT_TRUE(notices.notices.isEmpty()) << notices.notices.join(' ').toStdString();
    }

    // The tool buttons live on the folk-tools page, so that page is brought up through the main
    // toolbar first. Each click then reaches a shown button.
    void clickTool(QToolButton* button)
    {
        QTest::mouseClick(main.RzToolButton8, Qt::LeftButton);  // 民俗工具
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A result line on the baby-naming page, double-clicked as the user does.
    void doubleClickAResult()
    {
        QTest::mouseClick(main.RzToolButton2, Qt::LeftButton);  // 宝宝取名
        main.namingPage->Xing->setText(QStringLiteral("王"));
        NameListPair* pair = main.namingPage->RzPageControl2;
        // A sample line is added only when the list is empty, so row 0 always exists for the
        // double click.
        if (pair->results().lines().isEmpty()) pair->results().append({QStringLiteral("王明华(85分)")});
        pair->setCurrentIndex(0);
        // Lets the list lay out its rows; before that visualRect can come back empty and the
        // clicks would miss the row.
        QApplication::processEvents();
        const QRect rect = pair->resultList->visualRect(pair->results().index(0, 0));
        // A single click, a double click and a release at the centre of row 0 follow the order of
        // events a real user's mouse produces.
        QTest::mouseClick(pair->resultList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(pair->resultList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseRelease(pair->resultList->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

// `what` labels the failure messages and `className` is the class the new window must have. `open`
// performs the clicks that bring the window up from a freshly shown main window.
struct Opening {
    const char* what;
    const char* className;
    std::function<void(MainWindowOpenings&)> open;
};

// The pointer-to-member argument picks which tools-page button to click, so each table row names
// its button without a lambda of its own.
template <QToolButton* ToolsPage::*Button>
std::function<void(MainWindowOpenings&)> toolButton()
{
    return [](MainWindowOpenings& f) { f.clickTool(f.main.toolsPage->*Button); };
}

// Seven rows expect TFormOnther, the omen windows opened from different buttons. The modality test
// treats that class and TFrmNote as modeless, and every other class as application-modal.
const Opening kOpenings[] = {
    {"缘分测试", "Tfrmlove", toolButton<&ToolsPage::RzToolButton19>()},
    {"打喷嚏", "TFormOnther", toolButton<&ToolsPage::RzToolButton25>()},
    {"面热", "TFormOnther", toolButton<&ToolsPage::RzToolButton26>()},
    {"心惊", "TFormOnther", toolButton<&ToolsPage::RzToolButton27>()},
    {"犬吠", "TFormOnther", toolButton<&ToolsPage::RzToolButton28>()},
    {"眼跳", "TFormOnther", toolButton<&ToolsPage::RzToolButton29>()},
    {"耳热", "TFormOnther", toolButton<&ToolsPage::RzToolButton30>()},
    {"耳鸣", "TFormOnther", toolButton<&ToolsPage::RzToolButton24>()},
    {"五行查询", "TFrmWuxing", toolButton<&ToolsPage::RzToolButton31>()},
    {"手机号码", "TFrm_SJcs", toolButton<&ToolsPage::RzToolButton32>()},
    {"QQ号码", "TFrmQQhm", toolButton<&ToolsPage::RzToolButton33>()},
    {"任意号码", "TFrm_onther", toolButton<&ToolsPage::RzToolButton34>()},
    {"网名性格", "TFrmWangming", toolButton<&ToolsPage::RzToolButton35>()},
    {"日历", "TFRM_Date", toolButton<&ToolsPage::RzToolButton36>()},
    {"黄道吉日", "TFormHuangdao", toolButton<&ToolsPage::RzToolButton13>()},
    {"起名服务", "TFrm_servers", toolButton<&ToolsPage::RzToolButton37>()},
    {"常见小名", "TFrmNote",
     [](MainWindowOpenings& f) {
         // The nickname page's button can only be clicked once that page is shown, hence the
         // toolbar click first.
         QTest::mouseClick(f.main.RzToolButton5, Qt::LeftButton);  // 宝宝小名
         QTest::mouseClick(f.main.nicknamePage->RzButton5, Qt::LeftButton);
     }},
    {"姓名分析", "TFrmNameMain", [](MainWindowOpenings& f) { f.doubleClickAResult(); }},
    {"八字反查", "BaziTimesWindow",
     [](MainWindowOpenings& f) {
         QTest::mouseClick(f.main.RzToolButton3, Qt::LeftButton);  // 八字分析
         QTest::mouseClick(f.main.baziPage->baziTimesButton, Qt::LeftButton);
     }},
};

// The visible top-level windows of the program, the main window aside.
QSet<QWidget*> openWindows(const QWidget* main)
{
    // Only visible windows count. A window that has been closed but not yet deleted is hidden, so
    // it is never taken for a new one.
    QSet<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible()) found.insert(w);
    return found;
}

// Opens through the opening's clicks and returns the one window that appeared.
QWidget* openOne(MainWindowOpenings& f, const Opening& o)
{
    // Subtracting the windows open before the clicks leaves only what the clicks brought up.
    // Anything other than exactly one is reported, and nullptr is returned.
    const QSet<QWidget*> before = openWindows(&f.main);
    o.open(f);
    const QSet<QWidget*> appeared = openWindows(&f.main) - before;
    if (appeared.size() != 1) {
        ADD_FAILURE() << o.what << ": " << appeared.size() << " windows appeared";
        return nullptr;
    }
    QWidget* window = *appeared.begin();
    // className() comes from the meta-object, so this compares the most-derived class that
    // declares Q_OBJECT.
    EXPECT_EQ(QString::fromLatin1(window->metaObject()->className()), o.className) << o.what;
    return window;
}

// The button a user would take for the way out: visible, captioned 关闭 (退出 in the name window).
QPushButton* visibleCloseButton(QWidget* window)
{
    // Hidden buttons are skipped, and the first match in findChildren order wins.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && (b->text() == QStringLiteral("关闭") || b->text() == QStringLiteral("退出"))) return b;
    return nullptr;
}

void closeBy(CloseWay way, QWidget* window)
{
    switch (way) {
    case CloseWay::Button:
        if (QPushButton* b = visibleCloseButton(window)) QTest::mouseClick(b, Qt::LeftButton);
        else ADD_FAILURE() << "no visible close button";
        return;
    case CloseWay::Escape: {
        // Escape is delivered to the focused widget. When focus lies outside this window, or
        // nowhere, the key goes to the window itself so that it still arrives.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window) target = window;
        QTest::keyClick(target, Qt::Key_Escape);
        return;
    }
    case CloseWay::WidgetClose: window->close(); return;
    // Closing through the QWindow takes the path of a close request from the window system, unlike
    // QWidget::close(). The handle exists because openOne only returns shown windows.
    case CloseWay::WindowSystem: window->windowHandle()->close(); return;
    }
}

}  // namespace

// For each way and each opening: open, close, then require deletion, no modal widget left and the
// main window still shown. The window is then opened and closed once more. QPointer turns null
// when the widget is deleted, and qWaitFor runs events meanwhile so a deferred deletion can
// happen.
TEST_F(MainWindowOpenings, EveryWindowClosesEveryWayAndOpensAgain)
{
    for (const CloseWay way : {CloseWay::Button, CloseWay::Escape, CloseWay::WidgetClose, CloseWay::WindowSystem}) {
        for (const Opening& o : kOpenings) {
            const std::string where = std::string(o.what) + " closed by " + nameOf(way);
            QPointer<QWidget> window = openOne(*this, o);
            ASSERT_FALSE(window.isNull()) << where;
            // Without delete-on-close the window would only be hidden, and the deletion check
            // below would time out.
            EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose)) << where;
            closeBy(way, window);
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); })) << where << ": not deleted";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << where;
            EXPECT_TRUE(main.isVisible()) << where;

            // The second opening proves the first closing left nothing behind that blocks the same
            // clicks.
            QPointer<QWidget> again = openOne(*this, o);  // the next opening works
            ASSERT_FALSE(again.isNull()) << where << ": did not open again";
            again->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return again.isNull(); })) << where;
        }
    }
}

// Every opening must yield a window whose parent is the main window, so the window is deleted with
// it at the latest. Only the omen and note windows may be modeless.
TEST_F(MainWindowOpenings, ToolWindowsAreModalAndNotesAndOmensAreNot)
{
    for (const Opening& o : kOpenings) {
        QPointer<QWidget> window = openOne(*this, o);
        ASSERT_FALSE(window.isNull()) << o.what;
        const bool modeless = QByteArray(o.className) == "TFormOnther" || QByteArray(o.className) == "TFrmNote";
        EXPECT_EQ(window->windowModality(), modeless ? Qt::NonModal : Qt::ApplicationModal) << o.what;
        EXPECT_EQ(window->parentWidget(), &main) << o.what << ": lives no longer than the main window";
        window->close();
        // The result of the wait is not checked here; only the first test asserts deletion.
        QTest::qWaitFor([&] { return window.isNull(); });
    }
}

// Three omen windows are opened in a row. Each must lie inside the screen's available area and sit
// 28 pixels right and down from the one before.
TEST_F(MainWindowOpenings, OmenWindowsOpenedOneAfterAnotherCascade)
{
    QList<QWidget*> windows;
    for (QToolButton* b : {main.toolsPage->RzToolButton25, main.toolsPage->RzToolButton26, main.toolsPage->RzToolButton27}) {
        clickTool(b);
        // The window not yet in the list is the one just opened.
        windows << *(openWindows(&main) - QSet<QWidget*>(windows.begin(), windows.end())).begin();
    }
    const QRect area = main.screen()->availableGeometry();
    for (int i = 0; i < windows.size(); ++i) {
        EXPECT_TRUE(area.contains(windows[i]->frameGeometry())) << i;
        if (i > 0) EXPECT_EQ(windows[i]->pos() - windows[i - 1]->pos(), QPoint(28, 28)) << i;
    }
    // Closing one frees its place for the next.
    windows.takeLast()->close();
    // After the third window is closed, the next omen window should take its place, one step from
    // the second.
    clickTool(main.toolsPage->RzToolButton28);
    QWidget* next = *(openWindows(&main) - QSet<QWidget*>(windows.begin(), windows.end())).begin();
    EXPECT_EQ(next->pos() - windows[1]->pos(), QPoint(28, 28));
    // Closes whatever is still open before the fixture is destroyed.
    for (QWidget* w : openWindows(&main)) w->close();
}

TEST(WindowCascade, StepsFromTheCentreAndStaysInsideTheArea)
{
    const QRect area(0, 0, 1000, 800);
    const QSize size(400, 300);
    // Worked through: the centre is ((1000-400)/2, (800-300)/2) = (300, 250), and each window
    // opened before adds 28 to both. At 8 that gives 524 and 474, both still inside. At 9 it would
    // be 552 and 502, and 502 + 300 = 802 > 800, so the position returns to the centre and the
    // steps start again.
    const struct { int openBefore; QPoint want; const char* why; } cases[] = {
        {0, {300, 250}, "the first is centred"},
        {1, {328, 278}, "one step down and right"},
        {8, {524, 474}, "still inside: 524 + 400 ≤ 1000, 474 + 300 ≤ 800"},
        {9, {300, 250}, "the tenth would leave the area: back to the centre"},
        {10, {328, 278}, "and on again"},
    };
    for (const auto& c : cases) EXPECT_EQ(cascadedTopLeft(area, size, c.openBefore), c.want) << c.why;
    // A window larger than the area starts at its top left and never steps out of it.
    EXPECT_EQ(cascadedTopLeft(QRect(10, 20, 300, 200), QSize(400, 300), 3), QPoint(10, 20));
}
