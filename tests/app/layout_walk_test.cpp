// Every page of the main window and every tool window, walked widget by widget at two sizes (and,
// through a second CTest entry, at QT_SCALE_FACTOR=2): a screen reader must find a name for every
// visible input, button and list, and no visible widget may be squeezed below its own minimum size,
// which is where labels get clipped and boxes overprinted.
#include "app/calendar/bazi_page.h"
#include "app/frm_index.h"
#include "app/frm_name_main.h"
#include "app/tools/tools_page.h"
#include "tests/app/widget_walk.h"
#include "tests/support/fixture_db.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct PageWalk : ::testing::TestWithParam<QSize> {
    BuiltDbs dbs;
    TFrmIndex window;

    PageWalk()
    {
        window.endProcess = [] {};
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

// The visible top-level windows of the program, the main window aside.
QSet<QWidget*> openWindows(const QWidget* main)
{
    QSet<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible()) found.insert(w);
    return found;
}

// A tool window as it opens and made half as large again: it must fit the smallest screen the
// program is made for, let the user make it larger, and keep every control whole at both sizes.
void walkToolWindow(QWidget* window, const QString& what)
{
    settleLayouts();
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    EXPECT_LE(smallest.width(), 1024) << what.toStdString();
    EXPECT_LE(smallest.height(), 700) << what.toStdString();
    EXPECT_GT(window->maximumWidth(), smallest.width()) << what.toStdString() << ": cannot be widened";
    EXPECT_GT(window->maximumHeight(), smallest.height()) << what.toStdString() << ": cannot be made taller";
    const QSize opened = window->size();
    EXPECT_LE(opened.width(), 1024) << what.toStdString() << ": opens wider than a small screen";
    EXPECT_LE(opened.height(), 700) << what.toStdString() << ": opens taller than a small screen";
    for (const QSize size : {opened, QSize(opened.width() * 3 / 2, opened.height() * 3 / 2)}) {
        window->resize(size);
        settleLayouts();
        for (const QString& fault : widgetWalkFaults(window, what)) ADD_FAILURE() << fault.toStdString();
    }
}

// Opens one window by what the user clicks, walks it, and closes it.
void walkWindowOpenedBy(TFrmIndex& main, const QString& what, const std::function<void()>& click)
{
    const QSet<QWidget*> before = openWindows(&main);
    click();
    const QSet<QWidget*> appeared = openWindows(&main) - before;
    ASSERT_EQ(appeared.size(), 1) << what.toStdString();
    QPointer<QWidget> window = *appeared.begin();
    walkToolWindow(window, what);
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); })) << what.toStdString();
}

}  // namespace

TEST_P(PageWalk, EveryVisibleControlHasANameAndItsRoom)
{
    window.resize(GetParam());
    settleLayouts();
    ASSERT_EQ(window.size(), GetParam()) << "the window accepts the size";
    for (int page = 0; page < window.RzPageControl1->count(); ++page) {
        window.RzPageControl1->setCurrentIndex(page);
        settleLayouts();
        for (const QString& fault : widgetWalkFaults(&window, window.RzPageControl1->tabText(page)))
            ADD_FAILURE() << fault.toStdString();
    }
}

// The smallest screen the program is made for, and a common desktop.
INSTANTIATE_TEST_SUITE_P(WindowSizes, PageWalk, ::testing::Values(QSize(1024, 700), QSize(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height()); });

TEST(ToolWindowWalk, EveryToolWindowResizesAndKeepsItsControlsWhole)
{
    BuiltDbs dbs;
    TFrmIndex main;
    main.endProcess = [] {};
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    QTest::mouseClick(main.RzToolButton8, Qt::LeftButton);  // 民俗工具
    ToolsPage* tools = main.toolsPage;
    // The buttons that open a window (the last three open links in the browser).
    for (QToolButton* tool : {tools->RzToolButton19, tools->RzToolButton25, tools->RzToolButton26, tools->RzToolButton27,
                              tools->RzToolButton28, tools->RzToolButton29, tools->RzToolButton30, tools->RzToolButton24,
                              tools->RzToolButton31, tools->RzToolButton32, tools->RzToolButton33, tools->RzToolButton34,
                              tools->RzToolButton35, tools->RzToolButton36, tools->RzToolButton13, tools->RzToolButton37})
        walkWindowOpenedBy(main, tool->toolTip(), [&] { QTest::mouseClick(tool, Qt::LeftButton); });
    walkWindowOpenedBy(main, QStringLiteral("姓名分析"), [&] {
        TFrmNameMain::ShowNameAnalysis(&main, QStringLiteral("林"), QStringLiteral("女"), QStringLiteral("2024"),
                                       QStringLiteral("雨晴"), 0, QStringLiteral("0"), QStringLiteral("8"),
                                       QStringLiteral("1"), QStringLiteral("1"), nullptr);
    });
    walkWindowOpenedBy(main, QStringLiteral("八字反查"), [&] {
        QTest::mouseClick(main.RzToolButton3, Qt::LeftButton);  // 八字分析
        QTest::mouseClick(main.baziPage->baziTimesButton, Qt::LeftButton);
    });
}
