/*
 * Drives the shortlist comparison window the way a user would: it opens modally through
 * openCompareWindow, sorts when a header is clicked, opens the modal name analysis on a
 * double-click, exports CSV, PDF and a report book through the replaceable askSavePath hook, and
 * prints through the print dialog. Every test calls open() first and ends with expectClosed(), so
 * each path has to leave the window deleted. NoticeRecorder captures each message as "提示:"
 * followed by its text, and the tests compare those strings exactly.
 */
#include "app/frm_name_main.h"
#include "app/naming/compare_window.h"
#include "tests/app/notice_recorder.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const std::vector<ShortlistName> kNames = {
    {"王", "明华", "", ""}, {"王", "梓轩", "", ""}, {"王", "子涵", "", ""}, {"王", "关雎", "关关雎鸠，在河之洲。", ""}};

BirthInfo childBirth()
{
    BirthInfo b;
    b.sex = "女";
    b.year = "2024";
    b.month = "5";
    b.day = "1";
    b.hour = "午 12";
    return b;
}

// The names in the order the view shows them.
QStringList shownNames(QTableView* view)
{
    QStringList names;
    // Reads the model the view currently holds, so after a header click it returns the sorted
    // order rather than the shortlist order.
    for (int r = 0; r < view->model()->rowCount(); ++r) names << view->model()->index(r, 0).data().toString();
    return names;
}

void clickHeader(QTableView* view, ComparisonColumn column)
{
    QHeaderView* header = view->horizontalHeader();
    // Finds the middle of the column's header section in viewport coordinates. For example, a
    // section starting at 120 and 80 wide gives x = 160. The enum value is used as the section
    // index, so ComparisonColumn must match the column positions.
    const int x = header->sectionViewportPosition(int(column)) + header->sectionSize(int(column)) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// Each window test opens the window as the page does and closes it as a user would.
struct CompareWindowTest : ::testing::Test {
    BuiltDbs dbs;
    NoticeRecorder notices;
    // The QPointer turns null when the window is deleted, which is how expectClosed detects
    // closing.
    QPointer<CompareWindow> window;

    void open(const std::optional<BirthInfo>& birth = childBirth())
    {
        // The window has no parent, so only its own delete-on-close can free it.
        window = openCompareWindow(nullptr, kNames, birth);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The window must be the application's modal widget, as it is when opened from the page.
        EXPECT_EQ(QApplication::activeModalWidget(), window.data());
    }
    void expectClosed()
    {
        // QTRY_VERIFY keeps processing events until its timeout, so a deferred deletion has time
        // to run.
        QTRY_VERIFY(window.isNull());  // deleted on close: nothing else owns it
    }
};

}  // namespace

TEST_F(CompareWindowTest, HeadersSortScoresAndGridsAsNumbersAndTheButtonCloses)
{
    open();
    EXPECT_EQ(window->windowTitle(), "比较已选");
    EXPECT_EQ(shownNames(window->table), (QStringList{"王明华", "王梓轩", "王子涵", "王关雎"})) << "shortlist order first";
    EXPECT_TRUE(window->birthLabel->text().contains("公历2024年05月01日12点0分")) << window->birthLabel->text().toStdString();

    const auto& rows = window->comparison().table.rows;
    // The first click on each column sorts ascending, so every following row must have a key at
    // least as large.
    for (ComparisonColumn column : {ComparisonColumn::Score, ComparisonColumn::RenGe, ComparisonColumn::ZongGe}) {
        clickHeader(window->table, column);
        const QStringList shown = shownNames(window->table);
        ASSERT_EQ(shown.size(), 4);
        for (int r = 1; r < 4; ++r) {
            auto rowOf = [&](const QString& n) {
                return *std::find_if(rows.begin(), rows.end(), [&](const auto& x) { return x.surname + x.givenName == n; });
            };
            const QVariant before = comparisonSortKey(rowOf(shown[r - 1]), column),
                           after = comparisonSortKey(rowOf(shown[r]), column);
            // The keys are compared as doubles. A numeric sort puts 9 before 10, while a string
            // sort would put "10" first.
            EXPECT_LE(before.toDouble(), after.toDouble()) << comparisonHeader(column).toStdString() << " row " << r;
        }
    }
    QTest::mouseClick(window->closeButton, Qt::LeftButton);
    expectClosed();
}

TEST_F(CompareWindowTest, DoubleClickOpensTheAnalysisOfTheClickedRowAfterSorting)
{
    open();
    clickHeader(window->table, ComparisonColumn::Score);
    // The first click sorts ascending and the second descending, so row 0 holds the highest score.
    clickHeader(window->table, ComparisonColumn::Score);  // highest score first
    const QString top = shownNames(window->table).front();
    const QRect cell = window->table->visualRect(window->table->model()->index(0, 0));
    // A single click comes before the double-click, as in a real press-release-press sequence.
    QTest::mouseClick(window->table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window->table->viewport(), Qt::LeftButton, {}, cell.center());
    QPointer<TFrmNameMain> analysis = qobject_cast<TFrmNameMain*>(QApplication::activeModalWidget());
    ASSERT_FALSE(analysis.isNull());
    // The name boxes must rebuild the clicked row's name. This proves the view row maps to the
    // right comparison row after sorting.
    EXPECT_EQ(analysis->NameA->text() + analysis->NameB->text(), top);
    EXPECT_EQ(analysis->SYear->currentText(), "2024");
    QTest::mouseClick(analysis->RzBitBtn4, Qt::LeftButton);  // its 退出 button
    QTRY_VERIFY(analysis.isNull());
    // Modality returns to the compare window once the analysis window is deleted.
    EXPECT_EQ(QApplication::activeModalWidget(), window.data()) << "back to the compare window";

    QTest::keyClick(window, Qt::Key_Escape);
    expectClosed();
}

TEST_F(CompareWindowTest, ExportsTheTableAsCsvAndTheComparisonAsPdf)
{
    QTemporaryDir dir;
    open();
    QStringList asked;
    // Replaces the file dialog. Each caption and proposed name is recorded and a path in the
    // temporary folder is returned.
    window->askSavePath = [&](QWidget*, const QString& caption, const QString& proposed, const QString&) {
        asked << caption + ":" + proposed;
        return dir.filePath(caption == "导出表格" ? "比较" : "比较.pdf");
    };
    QTest::mouseClick(window->exportTableButton, Qt::LeftButton);
    QTest::mouseClick(window->exportPdfButton, Qt::LeftButton);
    // Both proposed names are the window title plus the file type's suffix.
    EXPECT_EQ(asked, (QStringList{"导出表格:比较已选.csv", "导出PDF:比较已选.pdf"}));

    QFile csv(dir.filePath("比较.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << "the suffix is added";
    // The file's bytes must equal comparisonCsv of the same table the window shows.
    EXPECT_EQ(csv.readAll(), comparisonCsv(window->comparison().table));
    QFile pdf(dir.filePath("比较.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // "%PDF-" is the signature every PDF file starts with.
    EXPECT_EQ(pdf.read(5), "%PDF-");

    window->askSavePath = [&](QWidget*, const QString&, const QString&, const QString&) {
        // This folder doesn't exist, so the write fails and produces the third notice below.
        return dir.filePath("无此目录/比较.csv");
    };
    QTest::mouseClick(window->exportTableButton, Qt::LeftButton);
    // Each saved file says where it went; a failure says why.
    EXPECT_EQ(notices.notices, (QStringList{"提示:比较表格已保存到：\n" + dir.filePath("比较.csv"),
                                            "提示:比较PDF已保存到：\n" + dir.filePath("比较.pdf"),
                                            "提示:无法写入文件：" + dir.filePath("无此目录/比较.csv")}));
    window->close();
    expectClosed();
}

TEST_F(CompareWindowTest, WritesTheReportBookOfTheSelectedName)
{
    QTemporaryDir dir;
    open();
    QStringList asked;
    window->askSavePath = [&](QWidget*, const QString& caption, const QString& proposed, const QString&) {
        asked << caption + ":" + proposed;
        return dir.filePath("报告");
    };
    QTest::mouseClick(window->reportButton, Qt::LeftButton);
    EXPECT_EQ(notices.notices, QStringList{"提示:请先在表中选中一个名字"});
    EXPECT_TRUE(asked.isEmpty());

    // Selecting row 1 with a click makes the report use the name shown in that row.
    const QRect cell = window->table->visualRect(window->table->model()->index(1, 0));
    QTest::mouseClick(window->table->viewport(), Qt::LeftButton, {}, cell.center());
    const QString name = shownNames(window->table).at(1);
    QTest::mouseClick(window->reportButton, Qt::LeftButton);
    // The proposed file name is the selected full name followed by 起名报告书.pdf.
    EXPECT_EQ(asked, QStringList{"保存起名报告书:" + name + "起名报告书.pdf"});
    QFile pdf(dir.filePath("报告.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the suffix is added";
    EXPECT_EQ(pdf.read(5), "%PDF-");
    EXPECT_EQ(notices.notices.last(), "提示:起名报告书已保存到：\n" + dir.filePath("报告.pdf"));
    window->close();
    expectClosed();
}

TEST_F(CompareWindowTest, PrintingGoesThroughThePrintDialog)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("printed.pdf");
    open();
    bool dialogSeen = false;
    // The print button's click blocks while the dialog runs its own modal loop, so this zero-delay
    // timer fires inside that loop. There it fills the dialog and accepts it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialogSeen = true;
        // As a user prints to a file: the printer "Print to File (PDF)", a file name, then OK.
        auto* fileName = dialog->findChild<QLineEdit*>("filename");
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!fileName || !buttons) return dialog->reject();
        fileName->setText(out);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(window->printButton, Qt::LeftButton);
    EXPECT_TRUE(dialogSeen);
    QFile printed(out);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(printed.read(5), "%PDF-");

    // This time the dialog is simply cancelled.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    QTest::mouseClick(window->printButton, Qt::LeftButton);  // cancelled: nothing happens
    // After the cancel, nothing else is left open and the compare window is modal again.
    EXPECT_EQ(QApplication::activeModalWidget(), window.data());
    window->close();
    expectClosed();
}
