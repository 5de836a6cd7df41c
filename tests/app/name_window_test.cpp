/*
 * Drives the name-analysis window through its boxes and buttons. A window filled before showing
 * analyses at once, and each date box has its unit label right beside it. A missing name or an
 * impossible date is reported while the report pane keeps its last text. Saving writes the pane as
 * CRLF lines under the analysed name, through the replaceable askSavePath. The last test uses the
 * built databases to check the five-grids widget beside the report and the PDF report book written
 * through askReportPath.
 */
#include "app/frm_name_main.h"
#include "app/numerology/five_grids_widget.h"
#include "tests/app/notice_recorder.h"
#include "data/text_file.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Each test gets fresh fixture databases, and the constructor seeds only the characters 张 and 三
// plus four rows of table "81", which are the rows these tests rely on.
struct NameWindowFixture : ::testing::Test {
    FixtureDbs dbs;
    NoticeRecorder recorder;
    // Refers to the recorder's list so tests read notices directly; recorder is declared, and
    // therefore constructed, before this reference.
    QStringList& notices = recorder.notices;

    NameWindowFixture()
    {
        dbs.exec(Db::Velmora, "insert into word (zi, ft, bh, pinyin, wuhang) values ('张', '張', 11, 'zhāng', '火'),"
                              " ('三', '三', 3, 'sān', '金');");
        dbs.exec(Db::KelFile, R"(insert into "81" values (12, '读12。', '（凶）', '示12', ''), (14, '读14。', '（凶）', '示14', ''),
                                 (4, '读4。', '（凶）', '示4', ''), (2, '读2。', '（凶）', '示2', '');)");
    }
};

}  // namespace

TEST_F(NameWindowFixture, OpenedWithANameItShowsTheReportAtOnce)
{
    TFrmNameMain window;
    // The assertions below show the argument order: "05" is the minute, "午 12" the hour, "15" the
    // day and "6" the month, giving 1990年06月15日12点05分.
    window.fill("张", "女", "1990", "三", 0, "05", "午 12", "15", "6");
    window.show();
    const QStringList lines = window.RzMemo1->toPlainText().split('\n');
    ASSERT_GT(lines.size(), 30);
    // The age is taken from today's year, so the expected line stays right in any year: in 2025 it
    // reads 35岁.
    EXPECT_EQ(lines[4], "张三,您今年:" + QString::number(QDate::currentDate().year() - 1990) + "岁");
    EXPECT_EQ(lines[5], "您出生公历: 1990年06月15日12点05分");
    EXPECT_EQ(window.Sex->currentText(), "女");
    EXPECT_EQ(window.windowTitle(), "姓名分析");
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(NameWindowFixture, EachDatePartIsFollowedByItsUnit)
{
    TFrmNameMain window;
    window.show();
    const struct { QComboBox* box; const char* unit; } parts[] = {
        {window.SYear, "年"}, {window.SMonth, "月"}, {window.Sday, "日"}, {window.Shour, "时"}, {window.RzComboBox8, "分"}};
    for (const auto& p : parts) {
        QLabel* unit = nullptr;
        for (QLabel* l : window.findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(p.unit)) unit = l;
        ASSERT_NE(unit, nullptr) << p.unit;
        // Rows are compared in 10-pixel bands: y values 23 and 27 both give 2 and count as one
        // row.
        EXPECT_EQ(unit->y() / 10, p.box->y() / 10) << p.unit << ": on the box's row";
        EXPECT_GT(unit->x(), p.box->geometry().right()) << p.unit << ": after the box";
        // The label must start within 12 pixels of the box's right edge.
        EXPECT_LT(unit->x() - p.box->geometry().right(), 12) << p.unit << ": right after it";
    }
}

TEST_F(NameWindowFixture, AMissingNameIsToldAndThePaneKeepsItsReport)
{
    TFrmNameMain window;
    window.show();  // empty boxes: nothing is analysed on showing
    EXPECT_TRUE(window.RzMemo1->toPlainText().isEmpty());
    window.NameA->setText("张");
    window.NameB->setText("三");
    QTest::mouseClick(window.RzButton1, Qt::LeftButton);
    const QString report = window.RzMemo1->toPlainText();
    window.NameB->clear();
    QTest::mouseClick(window.RzButton1, Qt::LeftButton);
    EXPECT_EQ(notices, QStringList{"提示:名不能为空!"});
    // The failed start leaves the earlier report in place rather than clearing the pane.
    EXPECT_EQ(window.RzMemo1->toPlainText(), report);

    window.NameB->setText("三");
    window.SYear->setEditText("1980");
    window.Sday->setEditText("30");
    window.SMonth->setEditText("2");
    QTest::mouseClick(window.RzButton1, Qt::LeftButton);
    // 1980-2-30 cannot be a date, and the message echoes the parts as typed, without zero padding.
    EXPECT_EQ(notices.last(), "错误:'1980-2-30' 不是有效的日期");
    EXPECT_EQ(window.RzMemo1->toPlainText(), report);
}

TEST_F(NameWindowFixture, SavingWritesTheLinesWithCrLfUnderTheStoredName)
{
    QTemporaryDir dir;
    TFrmNameMain window;
    QString proposed;
    // Replaces the file dialog: records the name the window proposes and redirects the save into
    // the temporary folder.
    window.askSavePath = [&](QWidget*, const QString& name) {
        proposed = name;
        return QDir(dir.path()).filePath(name);
    };
    QTest::mouseClick(window.BitBtnsave, Qt::LeftButton);  // an empty pane saves nothing
    EXPECT_TRUE(proposed.isEmpty());

    window.fill("张", "男", "1980", "三", 0, "0", "子 0", "1", "1");
    window.show();
    window.NameA->setText("李");  // saving uses the analysed name, not the boxes
    QTest::mouseClick(window.BitBtnsave, Qt::LeftButton);
    EXPECT_EQ(proposed, "张三");
    // The hook returned a path without an extension, yet the file is 张三.txt, so the window adds
    // the suffix itself.
    QFile file(QDir(dir.path()).filePath("张三.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = decodeGb18030(file.readAll());
    // Every pane line ends in CRLF, including the last one.
    EXPECT_EQ(text, window.RzMemo1->toPlainText().split('\n').join("\r\n") + "\r\n");
    // For the filled date 1980-01-01 at 0:00, the report carries the lunar line 己未(羊年)十一月十四.
    EXPECT_TRUE(text.contains("\r\n农历:己未(羊年)十一月十四\r\n")) << text.toStdString();
}

TEST_F(NameWindowFixture, AFailedSaveIsTold)
{
    TFrmNameMain window;
    // The folder does not exist, so the write fails and exactly one notice is expected.
    window.askSavePath = [](QWidget*, const QString&) { return QStringLiteral("/no/such/folder/x"); };
    window.fill("张", "男", "1980", "三", 0, "0", "子 0", "1", "1");
    window.show();
    QTest::mouseClick(window.BitBtnsave, Qt::LeftButton);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("提示:保存失败")) << notices[0].toStdString();
}

TEST(NameWindowPictures, TheFiveGridsStandBesideTheReportAndTheReportBookIsSaved)
{
    BuiltDbs dbs;
    NoticeRecorder recorder;
    TFrmNameMain window;
    window.fill("林", "男", "2024", "宇轩", 0, "30", "午 12", "1", "5");
    window.show();
    // Geometry is compared only after the window is exposed, when layouts have settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.fiveGrids->diagram());
    EXPECT_EQ(window.fiveGrids->diagram()->values, FiveGridsOf("林", "宇轩"));
    EXPECT_TRUE(window.fiveGrids->isVisible());
    EXPECT_GE(window.fiveGrids->geometry().left(), window.RzMemo1->geometry().right()) << "beside the report";
    EXPECT_GE(window.fiveGrids->height(), window.fiveGrids->sizeHint().height()) << "nothing cut";

    QTemporaryDir dir;
    QStringList asked;
    // Replaces the report dialog: records caption and proposed file name, and returns a path
    // without a suffix.
    window.askReportPath = [&](QWidget*, const QString& caption, const QString& proposed, const QString&) {
        asked << caption + ":" + proposed;
        return dir.filePath("林宇轩");
    };
    QTest::mouseClick(window.reportPdfButton, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{"保存起名报告书:林宇轩起名报告书.pdf"});
    // The returned path gained .pdf, so the window appends it.
    QFile pdf(dir.filePath("林宇轩.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), "%PDF-");
    EXPECT_EQ(recorder.notices, QStringList{"提示:起名报告书已保存到：\n" + dir.filePath("林宇轩.pdf")});

    // A name the analysis refuses is refused here too, with its message and no file.
    window.NameB->clear();
    // Clearing the record makes an empty list prove the dialog was never reached.
    asked.clear();
    QTest::mouseClick(window.reportPdfButton, Qt::LeftButton);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(recorder.notices.last(), "提示:名不能为空!");
    window.close();
}
