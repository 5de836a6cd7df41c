// The 诗库起名 tab of the poem page in the real main window over the real poem library: a parent
// opens the page, types a surname, chooses the sex and a collection, presses "从诗库起名", reads the
// names with their lines, sees the selected name's line in colour with its source and what it says,
// and puts the name on the shortlist.
#include "app/frm_index.h"
#include "app/naming/name_list_pair.h"
#include "app/naming/poem_page.h"
#include "app/naming/verse_names_panel.h"
#include "tests/app/notice_recorder.h"
#include "tests/app/typing.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

struct VerseTabFixture : ::testing::Test {
    BuiltDbs dbs;
    NoticeRecorder recorder;
    TFrmIndex window;
    PoemPage* page = nullptr;
    VerseNamesPanel* panel = nullptr;

    VerseTabFixture()
    {
        window.endProcess = [] {};
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.RzToolButton6, Qt::LeftButton);
        page = window.poemPage;
        panel = page->verseNames;
        // The tab is chosen by its caption, as the user sees it.
        QTabBar* tabs = page->RzPageControl4->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == str("诗库起名")) QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    }

    void ask(const char* surname, const char* sex, const char* collection)
    {
        page->Xing5->clear();
        typeChinese(page->Xing5, str(surname));
        page->birthRow.sex->setCurrentText(str(sex));
        panel->collectionBox->setCurrentText(str(collection));
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
    }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < panel->nameList->count(); ++i) out << panel->nameList->item(i)->text();
        return out;
    }
};

}  // namespace

TEST_F(VerseTabFixture, NamesFromTheBookOfSongsShowTheirMarkedLineSourceAndSentence)
{
    ASSERT_EQ(page->RzPageControl4->currentWidget(), panel);
    ask("林", "女", "诗经");
    EXPECT_TRUE(recorder.notices.isEmpty()) << recorder.notices.join('\n').toStdString();
    const QStringList names = rows();
    ASSERT_GE(names.size(), 30) << "the 诗经 holds names enough for any surname";
    EXPECT_LE(names.size(), kVerseNamesShown);

    // What the list shows is what the plain function gives for the same inputs, in the same order.
    VerseNamingInput in;
    in.surnameBox = str("林");
    in.collection = str("诗经");
    in.birth.sex = str("女");
    const VerseNamingOutcome expected = RunVerseNaming(in);
    ASSERT_EQ(expected.names.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const VerseName& n = expected.names[i];
        EXPECT_EQ(names[i], str("林") + n.given + "  " + n.markedLine) << i;
        EXPECT_EQ(n.author.left(2), str("诗经")) << "only the chosen collection: " << n.title.toStdString();
    }

    // The first name is selected: its line with the name's characters in colour, the poem, and one
    // sentence on what the line says (ours, or the placeholder until we have written it).
    EXPECT_EQ(panel->nameList->currentRow(), 0);
    const QString source = panel->sourceLabel->text();
    const VerseName& first = expected.names[0];
    for (QChar c : first.given) EXPECT_TRUE(source.contains(str("<font color=\"#c0392b\">")) && source.contains(c));
    EXPECT_TRUE(source.contains(str("《") + first.title.toHtmlEscaped() + str("》"))) << source.toStdString();
    EXPECT_TRUE(source.endsWith(first.gloss.isEmpty() ? missingGlossText() : first.gloss.toHtmlEscaped())) << source.toStdString();

    // Another row shows its own line.
    panel->nameList->setCurrentRow(2);
    EXPECT_TRUE(panel->sourceLabel->text().contains(expected.names[2].title.toHtmlEscaped()));

    // "添加到已选" puts the selected name on the window's shortlist, with its line, once.
    QTest::mouseClick(panel->addButton, Qt::LeftButton);
    QTest::mouseClick(panel->addButton, Qt::LeftButton);
    const Shortlist& shortlist = page->RzPageControl3->shortlist();
    ASSERT_EQ(shortlist.size(), 1);
    EXPECT_EQ(shortlist.names()[0].fullName(), str("林") + expected.names[2].given);
    EXPECT_EQ(shortlist.names()[0].source, expected.names[2].line);
}

TEST_F(VerseTabFixture, TheSexAndTheCollectionChangeTheListAndAnEmptySurnameIsRefused)
{
    ask("王", "男", "全部诗词");
    const QStringList boys = rows();
    ASSERT_FALSE(boys.isEmpty());
    ask("王", "女", "全部诗词");
    EXPECT_NE(rows(), boys) << "a girl's list is not a boy's";
    ask("王", "女", "宋词");
    ASSERT_FALSE(rows().isEmpty());
    panel->nameList->setCurrentRow(0);
    EXPECT_TRUE(panel->sourceLabel->text().contains(str("宋"))) << "a lyric of the Song";

    ask("", "男", "诗经");
    EXPECT_EQ(recorder.notices, QStringList{str("提示:姓不能为空!")});
    EXPECT_EQ(panel->nameList->count(), 0) << "the list empties at the refused start";
    QTest::mouseClick(panel->addButton, Qt::LeftButton);
    EXPECT_TRUE(page->RzPageControl3->shortlist().isEmpty()) << "nothing selected, nothing added";
}
