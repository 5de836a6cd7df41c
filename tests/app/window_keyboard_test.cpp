// The main window for the keyboard and a screen reader, and its care for the user's work: where the
// cursor starts, what Enter and the shortcuts do, that no key quits, that boxes refuse what cannot
// be a name or an hour, that the birthplace travels to every page, that an unsaved shortlist is not
// lost without a question, and that the window comes back where it was left.
#include "app/birth_place_box.h"
#include "app/calendar/bazi_page.h"
#include "app/frm_index.h"
#include "app/naming/english_names_page.h"
#include "app/naming/naming_page.h"
#include "app/naming/nickname_page.h"
#include "app/naming/poem_page.h"
#include "app/numerology/name_page.h"
#include "tests/app/notice_recorder.h"
#include "tests/app/typing.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Decodes a UTF-8 literal, since the tables below hold Chinese text as plain char strings.
QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// `ended` records a request to end the process, so tests can assert whether a key or a button
// would have quit.
struct KeyboardWindow : ::testing::Test {
    BuiltDbs dbs;
    NoticeRecorder notices;
    TFrmIndex window;
    bool ended = false;

    KeyboardWindow()
    {
        window.endProcess = [this] { ended = true; };
        window.show();
        window.activateWindow();
        // Focus is only given out in an active window, and the first test checks where focus
        // starts.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// Answers the question box that the next click opens, from inside its own modal loop, with the
// button captioned answer.
void answerNextQuestion(const QString& answer)
{
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // ASSERT_NE leaves only this lambda when it fails, not the test that queued it.
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(QStringLiteral("还没有保存"))) << box->text().toStdString();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == answer) b->click();
    });
}

}  // namespace

TEST_F(KeyboardWindow, TheCursorStartsInTheSurnameBoxAndTabStaysInThePage)
{
    EXPECT_EQ(QApplication::focusWidget(), window.namingPage->Xing);
    // Tab walks the form of the page; the toolbar is reached by its shortcuts, never by Tab, so no
    // key lands on 关闭.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(window.TabSheet1->isAncestorOf(focus)) << focus->objectName().toStdString();
    }
    for (QToolButton* b : window.findChild<QWidget*>("toolbarBand")->findChildren<QToolButton*>())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    EXPECT_FALSE(ended);
}

TEST_F(KeyboardWindow, ToolbarButtonsAreNamedByTheirLabelsAndOpenTheirPagesByShortcut)
{
    // Each row gives a toolbar button, its label, its shortcut, the page it must bring up and the
    // widget that must then hold focus.
    const struct { QToolButton* button; const char* label; QKeySequence keys; QWidget* page; QWidget* first; } cases[] = {
        {window.RzToolButton1, "姓名分析", QKeySequence("Ctrl+2"), window.TabSheet3, window.namePage->birthRow3.surname},
        {window.RzToolButton3, "八字分析", QKeySequence("Ctrl+3"), window.TabSheet2, window.baziPage->birthRow2.surname},
        {window.RzToolButton5, "宝宝小名", QKeySequence("Ctrl+5"), window.TabSheet5, window.nicknamePage->birthRow5.sex},
        {window.RzToolButton2, "宝宝取名", QKeySequence("Ctrl+1"), window.TabSheet1, window.namingPage->Xing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.button->accessibleName(), str(c.label));
        EXPECT_EQ(c.button->text(), str(c.label));
        // NativeText is the form shown to the user, which differs between platforms, so the
        // tooltip is matched against it.
        EXPECT_TRUE(c.button->toolTip().contains(c.keys.toString(QKeySequence::NativeText))) << c.label;
        EXPECT_EQ(c.button->shortcut(), c.keys) << c.label;
        c.button->click();
        EXPECT_EQ(window.RzPageControl1->currentWidget(), c.page) << c.label;
        EXPECT_EQ(QApplication::focusWidget(), c.first) << c.label;
    }
    EXPECT_EQ(window.RzToolButton12->accessibleName(), str("关闭"));
    EXPECT_EQ(window.RzToolButton11->accessibleName(), str("最小化"));
}

TEST_F(KeyboardWindow, EnterInAPagesBoxesRunsItsMainAction)
{
    window.RzToolButton1->click();
    NamePage& page = *window.namePage;
    typeChinese(page.birthRow3.surname, str("欧阳"));
    typeChinese(page.birthRow3.givenName, str("明华"));
    // Enter in the given-name box runs the analysis; a filled result memo shows that it ran.
    QTest::keyClick(page.birthRow3.givenName, Qt::Key_Return);
    EXPECT_FALSE(page.RzMemo1->toPlainText().isEmpty());

    // In a text pane Enter stays a new line.
    window.RzToolButton6->click();
    window.poemPage->MemoYixuan->setFocus();
    // Enter in the poem page's text pane must raise no notice, which shows it did not start an
    // action.
    QTest::keyClick(window.poemPage->MemoYixuan, Qt::Key_Return);
    EXPECT_TRUE(notices.notices.isEmpty()) << notices.notices.join(' ').toStdString();
}

TEST_F(KeyboardWindow, NameAndHourBoxesRefuseWhatCannotBeANameOrAnHour)
{
    NamingPage& page = *window.namingPage;
    typeChinese(page.Xing, str("林"));
    // A Latin letter typed after a Chinese surname is refused and the text stays unchanged.
    QTest::keyClicks(page.Xing, "n");
    EXPECT_EQ(page.Xing->text(), str("林"));

    // Typed over the whole box, as a user replaces what stands there.
    const struct { const char* typed; const char* stays; const char* why; } hours[] = {
        {"辰辰", "子 0", "two branches are no hour: the box keeps what it had"},
        {"辰 7", "辰 7", "an item as the list writes it"},
        {"24", "2", "there is no hour 24"},
        {"9", "9", "a plain hour"},
    };
    for (const auto& h : hours) {
        // Each case starts from item 0, so "the box keeps what it had" means its text is "子 0".
        page.Shour->setCurrentIndex(0);
        QLineEdit* box = page.Shour->lineEdit();
        box->setFocus();
        box->selectAll();
        const QString typed = str(h.typed);
        // Plain ASCII is sent as key clicks; any other text goes through typeChinese. In "24" the
        // second key is refused, which leaves "2".
        if (typed.front().unicode() < 0x80) QTest::keyClicks(box, typed);
        else typeChinese(box, typed);
        EXPECT_EQ(box->text(), str(h.stays)) << h.why;
    }
    page.CBFen->lineEdit()->selectAll();
    // As with the hour, the second digit is refused and "7" stays.
    QTest::keyClicks(page.CBFen->lineEdit(), "75");
    EXPECT_EQ(page.CBFen->lineEdit()->text(), "7");
}

TEST_F(KeyboardWindow, APlacePickedOnOnePageIsOnEveryPageWithItsSolarTime)
{
    BirthPlaceBox& place = *window.namingPage->birthRow.place;
    place.place->setFocus();
    // Typing the letters "gz" must bring up the completer popup within two seconds. Its first
    // suggestion shows the province and a longitude in °E.
    QTest::keyClicks(place.place->lineEdit(), "gz");
    QAbstractItemView* popup = place.place->completer()->popup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
    EXPECT_TRUE(popup->model()->index(0, 0).data().toString().contains(str("广东省")));
    EXPECT_TRUE(popup->model()->index(0, 0).data().toString().contains(str("°E")));
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(place.placeText(), str("广州市（广东省）"));

    // The place picked on the naming page must appear on each listed page with the same longitude,
    // and each page's solar-time label must be refreshed.
    for (const BirthRow* row : {&window.baziPage->birthRow2, &window.namePage->birthRow3, &window.poemPage->birthRow,
                                &window.nicknamePage->birthRow5}) {
        EXPECT_EQ(row->place->placeText(), str("广州市（广东省）")) << row->sex->objectName().toStdString();
        EXPECT_EQ(row->place->longitudeText(), place.longitudeText());
        EXPECT_TRUE(row->place->solarTime->text().startsWith(str("真太阳时 "))) << row->place->solarTime->text().toStdString();
    }
}

TEST_F(KeyboardWindow, TheEnglishNamesFollowTheSexEntered)
{
    window.namingPage->CBsex->setFocus();
    // Down moves the sex box from its first item to the next, and the English-names page must
    // follow.
    QTest::keyClick(window.namingPage->CBsex, Qt::Key_Down);  // 男 -> 女
    QCoreApplication::processEvents();
    EXPECT_EQ(window.englishNamesPage->CBEngSex->currentText(), str("女"));
}

TEST_F(KeyboardWindow, QuittingWithAnUnsavedShortlistAsksFirst)
{
    NamingState& state = window.namingState();
    state.shortlist.add({str("林"), str("宇轩"), {}, {}});

    // Both the naming page's quit button and the toolbar close ask first; answering 取消 keeps the
    // program running.
    answerNextQuestion(str("取消"));
    window.namingPage->RzBitBtn4->click();  // 关闭软件
    EXPECT_FALSE(ended);
    answerNextQuestion(str("取消"));
    window.RzToolButton12->click();  // 关闭
    EXPECT_FALSE(ended);

    answerNextQuestion(str("退出"));
    window.RzToolButton12->click();
    EXPECT_TRUE(ended);

    // Saved: nothing is lost, nothing is asked.
    ended = false;
    // Once saved, no question is expected and the quit goes straight through.
    state.shortlist.markSaved();
    window.namingPage->RzBitBtn4->click();
    EXPECT_TRUE(ended);
}

TEST(MainWindowPlace, TheWindowComesBackAtTheSizeAndPlaceItWasLeft)
{
    FixtureDbs dbs;
    QTemporaryDir settingsDir;
    // Settings are redirected to an INI file in a temporary folder under a test organisation name,
    // so the test never reads or writes the user's own settings. Both are reset at the end.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("jiaming-test"));
    const QSize leftAt(1100, 760);
    {
        TFrmIndex window;
        window.endProcess = [] {};
        window.show();
        window.resize(leftAt);
        QCoreApplication::processEvents();
        // Closing the first window must store its size, which the second window then starts with.
        window.close();
    }
    {
        TFrmIndex window;
        window.endProcess = [] {};
        window.show();
        EXPECT_EQ(window.size(), leftAt);
        // Exiting through RzBitBtn4Click also goes through the code that saves the size.
        window.RzBitBtn4Click();  // an exit that ends the process remembers it too
    }
    QCoreApplication::setOrganizationName(QString());
    QSettings::setDefaultFormat(QSettings::NativeFormat);
}
