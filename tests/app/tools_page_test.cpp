// The tools page and the tool windows it opens, offscreen.
#include "app/frm_index.h"
#include "app/program_links.h"
#include "app/reference/omen_window.h"
#include "app/tools/frm_love.h"
#include "app/tools/frm_servers.h"
#include "app/tools/frm_wangming.h"
#include "app/tools/frm_wuxing.h"
#include "app/tools/number_window.h"
#include "app/tools/tools_page.h"
#include "tests/app/notice_recorder.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The modal window a click opened, as the user sees it: the one the program now waits on.
QWidget* openedModalWindow()
{
    // The tests call this right after click() has returned, so it can only find a window that
    // opened without blocking the click; it gives null when no modal window is open.
    return QApplication::activeModalWidget();
}

// Closes a window the way its "关闭" button does, and lets Qt delete it.
void closeForReal(QWidget* window)
{
    // QPointer clears itself when the widget is destroyed, so it turning null proves the window
    // was deleted, not merely hidden.
    QPointer<QWidget> guard(window);
    window->close();
    // qWaitFor keeps processing events, which delivers any pending deferred deletion, until the
    // guard is null or its default timeout passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); })) << "not deleted when closed";
}

// Records the links handed to the system, through the system's own route for links.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    // Once handlers are set for these schemes, QDesktopServices::openUrl hands file and mailto
    // links to the slot named "open" instead of the system, so a test sees the links without a
    // browser or mail program starting.
    LinkRecorder()
    {
        for (const char* scheme : {"file", "mailto"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~LinkRecorder() override
    {
        // Unsetting both schemes restores the system's handling, so a later openUrl never reaches
        // a recorder that has been destroyed.
        for (const char* scheme : {"file", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // In the order openUrl was called, one entry per call.
    QList<QUrl> links;

public slots:
    void open(const QUrl& url) { links << url; }
};

// An ASSERT inside this helper ends only the helper, not the calling test; the caller carries on
// after a failed activation.
template <class W>
void showActive(W& window)
{
    window.show();
    window.activateWindow();
    // Key clicks go to the focus widget, which only takes focus once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace

TEST(ToolsPage, IsTabSheet9OfTheMainWindow)
{
    FixtureDbs dbs;
    TFrmIndex window;
    EXPECT_EQ(window.TabSheet9, window.toolsPage);
    EXPECT_EQ(window.toolsPage->objectName(), "TabSheet9");
    // Pressing the main window's tool button must switch the top page control to the tools page.
    window.RzToolButton8->click();
    EXPECT_EQ(window.RzPageControl1->currentWidget(), window.toolsPage);
}

TEST(ToolsPage, NineteenTransparentSquaresAtTheirPlaces)
{
    ToolsPage page;
    // Places are in pixels and become QRect(left, top, 71, 71): RzToolButton26 is at x 181, y 104,
    // the second square of the second row.
    const struct { const char* name; int top, left; } places[] = {
        {"RzToolButton19", 25, 96},   {"RzToolButton25", 104, 96},  {"RzToolButton26", 104, 181},
        {"RzToolButton27", 104, 266}, {"RzToolButton28", 104, 352}, {"RzToolButton29", 104, 437},
        {"RzToolButton30", 104, 522}, {"RzToolButton24", 104, 602}, {"RzToolButton31", 182, 96},
        {"RzToolButton32", 182, 181}, {"RzToolButton33", 182, 266}, {"RzToolButton34", 182, 352},
        {"RzToolButton35", 182, 437}, {"RzToolButton36", 182, 522}, {"RzToolButton13", 182, 602},
        {"RzToolButton37", 260, 96},  {"RzToolButton38", 260, 181}, {"RzToolButton39", 260, 266},
        {"RzToolButton40", 260, 352},
    };
    // findChildren counts every QToolButton under the page, so one more or one fewer button than
    // the 19 places fails here.
    EXPECT_EQ(page.findChildren<QToolButton*>().size(), std::size(places));
    for (const auto& p : places) {
        auto* b = page.findChild<QToolButton*>(p.name);
        ASSERT_NE(b, nullptr) << p.name;
        EXPECT_EQ(b->geometry(), QRect(p.left, p.top, 71, 71)) << p.name;
        EXPECT_TRUE(b->text().isEmpty()) << p.name;
    }
}

TEST(ToolsPage, EachToolButtonOpensAFreshModalWindow)
{
    BuiltDbs dbs;
    NoticeRecorder notices;
    ToolsPage page;
    // Titles are compared exactly, so the trailing space of the love window's title is part of the
    // expectation.
    const struct { const char* button; const char* className; const char* title; } tools[] = {
        {"RzToolButton19", "Tfrmlove", "缘分测试 "},
        {"RzToolButton31", "TFrmWuxing", "五行查询(最多可以输入5个字)"},
        {"RzToolButton32", "TFrm_SJcs", "手机号码测算"},
        {"RzToolButton33", "TFrmQQhm", "QQ号码测试"},
        {"RzToolButton34", "TFrm_onther", "任意号码分析"},
        {"RzToolButton35", "TFrmWangming", "网名与性格"},
        {"RzToolButton36", "TFRM_Date", "嘉名日历"},
        {"RzToolButton13", "TFormHuangdao", "黄道吉日"},
        {"RzToolButton37", "TFrm_servers", "人工起名服务"},
    };
    for (const auto& t : tools) {
        page.findChild<QToolButton*>(t.button)->click();
        QWidget* window = openedModalWindow();
        ASSERT_NE(window, nullptr) << t.button;
        // The class name is read from the meta-object, so the check names the window's own class,
        // not a base class.
        EXPECT_EQ(QString::fromLatin1(window->metaObject()->className()), t.className);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(t.title));
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal) << t.button;
        EXPECT_TRUE(window->isVisible()) << t.button;
        // Closing and waiting for deletion before the next button makes the next
        // openedModalWindow() find only the window that click opened.
        closeForReal(window);
        EXPECT_EQ(openedModalWindow(), nullptr) << t.button;
    }
    // Any message a tool shows while opening lands in the recorder and is printed here.
    EXPECT_TRUE(notices.notices.isEmpty()) << notices.notices.join(' ').toStdString();
}

TEST(ToolsPage, OpeningTwiceStartsFromTheDefaults)
{
    ToolsPage page;
    QStringList seen;
    for (int opening = 0; opening < 2; ++opening) {
        // Each pass opens the QQ number window and reads its box before typing into it.
        page.RzToolButton33->click();
        auto* box = openedModalWindow()->findChild<QLineEdit*>("edtmun");
        seen << box->text();
        QTest::keyClicks(box, "12345");
        // Closing through the window's own button, which is labelled 关闭.
        QTest::mouseClick(openedModalWindow()->findChild<QPushButton*>("RzBitBtn2"), Qt::LeftButton);  // 关闭
        QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; });
    }
    // Both passes must find the box empty; a window kept and reused would show "12345" on the
    // second.
    EXPECT_EQ(seen, QStringList({"", ""}));
    // Each window was deleted when it closed: none is left under the page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // TFrmQQhm is a NumberWindow, so no NumberWindow left under the page means both openings were
    // deleted.
    EXPECT_TRUE(page.window()->findChildren<NumberWindow*>().isEmpty());
}

TEST(ToolsPage, LinkButtonsOpenTheGuideItsQuestionsAndANewMailEach)
{
    ToolsPage page;
    LinkRecorder recorder;
    NoticeRecorder notices;
    // The guide path is set only around the clicks and cleared after them, so other tests keep the
    // default.
    setUserGuidePath(QStringLiteral(JIAMING_BIN_DIR "/jiaming-guide.html"));
    page.RzToolButton38->click();
    page.RzToolButton39->click();
    page.RzToolButton40->click();
    setUserGuidePath(QString());
    const QUrl guide = QUrl::fromLocalFile(QStringLiteral(JIAMING_BIN_DIR "/jiaming-guide.html"));
    QUrl questions = guide;
    questions.setFragment("questions");
    // Buttons 38, 39 and 40 give the questions fragment, the mail and the guide, in that order.
    ASSERT_EQ(recorder.links.size(), 3);
    EXPECT_EQ(recorder.links[0], questions);
    EXPECT_EQ(recorder.links[2], guide);
    // 联系邮箱: a new mail, addressed to no one, that says which version the report is about.
    const QUrl mail = recorder.links[1];
    EXPECT_EQ(mail.scheme(), "mailto");
    // An empty mailto path means no recipient is filled in.
    EXPECT_TRUE(mail.path().isEmpty());
    const QUrlQuery fields(mail);
    // FullyDecoded turns the percent-encoded Chinese back into text before it is compared.
    EXPECT_TRUE(fields.queryItemValue("subject", QUrl::FullyDecoded).startsWith("嘉名 "));
    EXPECT_TRUE(fields.queryItemValue("body", QUrl::FullyDecoded).contains("软件版本：嘉名 "));
    EXPECT_TRUE(notices.notices.isEmpty()) << notices.notices.join(' ').toStdString();
}

TEST(NumberWindows, TypingFilterAndEnter)
{
    TFrm_onther window;
    showActive(window);
    // Everything but digits is dropped while typing, so "1a2-3 x" leaves "123"; Backspace then
    // takes the 3.
    QTest::keyClicks(window.edtmun, "1a2-3 x");
    EXPECT_EQ(window.edtmun->text(), "123");
    QTest::keyClick(window.edtmun, Qt::Key_Backspace);
    QTest::keyClicks(window.edtmun, "456789");
    QTest::keyClick(window.edtmun, Qt::Key_Return);
    EXPECT_EQ(window.RzLabel11->text(), "12456789");
    EXPECT_EQ(window.RzLabel9->text(), "凶");  // 12456789 mod 80 = 69
    EXPECT_TRUE(window.RzLabel8->text().contains("高度戒备难交心型"));
}

TEST(NumberWindows, EmptyInputGivesEachWindowsMessage)
{
    NoticeRecorder notices;
    TFrmQQhm qq;
    TFrm_onther any;
    TFrm_SJcs mobile;
    for (NumberWindow* w : {static_cast<NumberWindow*>(&qq), static_cast<NumberWindow*>(&any),
                            static_cast<NumberWindow*>(&mobile)})
        w->RzBitBtn1->click();
    // One notice per empty click, each window with its own wording, in the order the buttons were
    // clicked.
    EXPECT_EQ(notices.notices, QStringList({"提示:请输入你的QQ号码！", "提示:请输入你的号码！", "提示:请输入11位手机号码！"}));
    EXPECT_EQ(qq.edtmun->maxLength(), 18);
    EXPECT_EQ(mobile.edtmun->maxLength(), 11);
}

TEST(NumberWindows, MobileTestsAtOnceWhenShownWithANumber)
{
    FixtureDbs dbs;
    dbs.exec(Db::Dream, "insert into shouji values ('34', '题', '吉', '文')");
    TFrm_SJcs window;
    // The number is set before show(), and showing the window is enough for the test to run
    // without a click.
    window.edtmun->setText("13800001234");
    window.show();
    EXPECT_EQ(window.RzLabel11->text(), "13800001234");
    EXPECT_EQ(window.RzLabel10->text(), "题");
    // A file that cannot be read leaves the labels as they were.
    dbs.remove(Db::Dream);
    window.edtmun->setText("13800001235");
    window.RzBitBtn1->click();
    EXPECT_EQ(window.RzLabel11->text(), "13800001234");
    window.edtmun->setText("13800000160");
    window.RzBitBtn1->click();
    // This number still gets its text after the database was removed.
    EXPECT_EQ(window.RzLabel8->text(), "超吉不做详细评论");
}

TEST(NumberWindows, TheMobileWindowReadsOnlyElevenDigits)
{
    FixtureDbs dbs;
    dbs.exec(Db::Dream, "insert into shouji values ('34', '题', '吉', '文')");
    NoticeRecorder notices;
    TFrm_SJcs window;
    showActive(window);
    QTest::keyClicks(window.edtmun, "13800001234");
    QTest::keyClick(window.edtmun, Qt::Key_Return);
    EXPECT_EQ(window.RzLabel9->text(), "吉");

    // "12" once read as 超吉; a pasted number with letters got past the typing filter.
    const struct { const char* number; const char* notice; } refused[] = {
        {"12", "提示:手机号码是11位数字，您输入了2位，请检查后重新输入！"},
        {"1380000abcd", "提示:手机号码只能由数字组成，请检查后重新输入！"},
    };
    for (const auto& r : refused) {
        notices.notices.clear();
        // setText skips the typing filter, which is how letters reach the check that runs on
        // Enter.
        window.edtmun->setText(QString::fromUtf8(r.number));
        QTest::keyClick(window.edtmun, Qt::Key_Return);
        EXPECT_EQ(notices.notices, QStringList{QString::fromUtf8(r.notice)}) << r.number;
        // A refused number empties all four result labels as well as raising exactly one notice.
        for (QLabel* l : {window.RzLabel11, window.RzLabel10, window.RzLabel9, window.RzLabel8})
            EXPECT_TRUE(l->text().isEmpty()) << r.number << ": " << l->objectName().toStdString();
    }
}

TEST(NumberWindows, TheMobileWindowsNoteIsShownWhole)
{
    TFrm_SJcs window;
    showActive(window);
    auto* note = window.findChild<QLabel*>("mobileNote");
    ASSERT_NE(note, nullptr);
    // The wrapping note must be at least as tall as its text needs at its width, and end inside
    // the window.
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_LE(note->geometry().bottom(), window.height());
}

TEST(LoveWindow, EnterMovesOnAndTheButtonsTestAndReset)
{
    NoticeRecorder notices;
    Tfrmlove window;
    showActive(window);
    window.eYourName->setFocus();
    window.eYourName->setText("王");
    QTest::keyClick(window.eYourName, Qt::Key_Return);
    EXPECT_TRUE(window.eotherName->hasFocus());
    window.eotherName->setText("李");
    QTest::keyClick(window.eotherName, Qt::Key_Return);
    // Enter only moves focus between the boxes; the result comes from RzBitBtn1 alone.
    EXPECT_TRUE(window.lbl1->text().isEmpty());  // Enter never tests
    window.RzBitBtn1->click();
    EXPECT_EQ(window.lbl1->text(), "知心朋友 得分72分");

    // The second button clears both names and the result and puts focus in the first box.
    window.RzBitBtn2->click();
    EXPECT_TRUE(window.eYourName->text().isEmpty() && window.eotherName->text().isEmpty() && window.lbl1->text().isEmpty());
    EXPECT_TRUE(window.eYourName->hasFocus());
    window.eotherName->setFocus();
    window.RzBitBtn1->click();
    EXPECT_EQ(notices.notices, QStringList({"提示:请输入你们的姓名！"}));
    // After the refusal focus returns to the first box, even though it was in the second.
    EXPECT_TRUE(window.eYourName->hasFocus());
}

TEST(NetNameWindow, UpperCaseLimitAndEnter)
{
    NoticeRecorder notices;
    TFrmWangming window;
    showActive(window);
    QTest::keyClicks(window.edtmun, "abc3");
    // Typed letters are turned to upper case as they arrive.
    EXPECT_EQ(window.edtmun->text(), "ABC3");
    QTest::keyClick(window.edtmun, Qt::Key_Return);
    EXPECT_EQ(window.RzLabel11->text(), "你的网名：ABC3");
    EXPECT_EQ(window.RzLabel8->text(), "你的性格：可爱，较明显的自恋");
    window.edtmun->clear();
    QTest::keyClicks(window.edtmun, "0123456789ABCDEFGHIJ");
    EXPECT_EQ(window.edtmun->text(), "0123456789ABCDEFGH");  // 18 bytes
    // A box holding only a space counts as empty for the check.
    window.edtmun->setText(" ");
    window.RzBitBtn1->click();
    EXPECT_EQ(notices.notices, QStringList({"提示:请输入你的网名！"}));
}

TEST(WuxingWindow, ShowsTheElementsAndReportsAMissingFile)
{
    NoticeRecorder notices;
    FixtureDbs dbs;
    // '国' is stored with '國' in its ft column, so typing the traditional form finds its element 木.
    dbs.exec(Db::Velmora, "insert into word (zi, ft, bh, wuhang) values ('国', '國', 11, '木'), ('王', '王', 4, '土')");
    TFrmWuxing window;
    window.Reswu->setText("旧");
    window.RzBitBtn1->click();  // empty box: nothing changes
    EXPECT_EQ(window.Reswu->text(), "旧");
    window.Wuxing->setText("國王");
    window.RzBitBtn1->click();
    EXPECT_EQ(window.Reswu->text(), "木土");

    TFrmWuxing second;  // a window of its own opens the file afresh
    dbs.remove(Db::Velmora);
    second.Wuxing->setText("王");
    second.RzBitBtn1->click();
    // The one notice is the missing-file report, not a 提示: message.
    ASSERT_EQ(notices.notices.size(), 1);
    EXPECT_FALSE(notices.notices[0].startsWith("提示:"));
    EXPECT_TRUE(second.Reswu->text().isEmpty());
}

TEST(ServiceWindow, OffersOnlyWhatTheProgramDoesForFree)
{
    TFrm_servers window;
    // At least its specified size; larger where the desktop font needs it, and resizable.
    EXPECT_GE(window.width(), 420);
    EXPECT_GE(window.height(), 273);
    const QStringList texts = TFrm_servers::texts();
    // Two heading texts, then four offers of two texts each; the first text of every offer sits at
    // an even index from 2.
    ASSERT_EQ(texts.size(), 2 + 4 * 2);
    EXPECT_EQ(texts[0], "起名说明:");
    for (int offer = 0; offer < 4; ++offer) EXPECT_TRUE(texts[2 + 2 * offer].contains("免费")) << offer;
    for (const QString& t : texts) {
        bool shown = false;
        // Each text must be the whole text of some label in the window.
        for (QLabel* l : window.findChildren<QLabel*>()) shown |= l->text() == t;
        EXPECT_TRUE(shown) << t.toStdString();
    }
}

namespace {

TEST(ToolsPage, OmenButtonsOpenModelessWindowsOnTheirPages)
{
    ToolsPage page;
    const struct { const char* button; const char* caption; int page; } omens[] = {
        {"RzToolButton25", "打喷嚏占卜吉凶", 0}, {"RzToolButton26", "面热测吉凶", 1}, {"RzToolButton27", "心惊测吉凶", 2},
        {"RzToolButton28", "犬吠测吉凶", 3},     {"RzToolButton29", "眼跳测吉凶", 4}, {"RzToolButton30", "耳热测吉凶", 5},
        {"RzToolButton24", "耳鸣测吉凶", 6},
    };
    // Each clicked twice: the second click brings the open window forward, it opens no second one.
    for (const auto& o : omens) page.findChild<QToolButton*>(o.button)->click();
    for (const auto& o : omens) page.findChild<QToolButton*>(o.button)->click();

    QList<TFormOnther*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* omen = qobject_cast<TFormOnther*>(w); omen && omen->isVisible()) windows << omen;
    // std::size gives an unsigned count; the cast matches the signed QList size so the comparison
    // is between like types.
    ASSERT_EQ(windows.size(), qsizetype(std::size(omens)));  // all open at once, one of each kind
    for (const auto& o : omens) {
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&](TFormOnther* w) { return w->windowTitle() == QString::fromUtf8(o.caption); });
        ASSERT_NE(found, windows.end()) << o.caption;
        // Every omen window opens on the page of its kind: the sneeze one on page 0, the ear
        // ringing one on page 6.
        EXPECT_EQ((*found)->RzPageControl1->currentIndex(), o.page) << o.caption;
        EXPECT_FALSE((*found)->isModal());
    }
    for (TFormOnther* w : windows) w->close();
    // Delivers any deletions that closing queued, so later tests in the same process do not meet
    // these windows among the top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

#include "tools_page_test.moc"
