// The tab "推荐名字" of the naming and poem pages: the first tab, filled and brought to the front when
// a search of any mode ends, never holding a name its own judgement flags, best first, with the
// reason in the tool tip, opening the analysis on a double-click as the other lists do, and adding a
// name to the shortlist with one click, from its context menu or from the "+" of its card.
#include "app/frm_index.h"
#include "app/naming/name_list_model.h"
#include "app/naming/name_list_pair.h"
#include "app/naming/naming_page.h"
#include "app/naming/poem_page.h"
#include "app/naming/recommended_cards.h"
#include "app/naming/recommended_list.h"
#include "naming/quality/judge.h"
#include "naming/quality/pairs.h"
#include "naming/recommended_names.h"
#include "tests/app/notice_recorder.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Every line of the tab: recommendable, best first by 音形义 with the pair's points and then by the
// numerology score, each with its reason.
void expectRankedAndClean(const RecommendedList& tab, const QString& surname, ChildSex sex)
{
    const QualityJudge judge = QualityJudge::forSearch(surname, sex);
    const PairJudge pairs(judge);
    int quality = 1000, numerology = 101;
    int lastTier = std::numeric_limits<int>::max();
    for (int row = 0; row < tab.rowCount(); ++row) {
        const QString line = tab.line(row);
        const QString given = line.mid(surname.size(), line.indexOf(u'(') - surname.size());
        const QualityAssessment a = judge.assess(given);
        EXPECT_TRUE(a.recommendable()) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral(" 音形义%1分").arg(a.score))) << line.toStdString();
        // The higher tier (names readers would shortlist, then known pairs with a good score) leads;
        // within a tier best first by the 音形义 score together with the pair's points, ties by the
        // numerology score.
        const PairVerdict verdict = pairs.judge(given, false);
        const int rank = a.score + verdict.points;
        const int score = line.section(u'(', 1).section(u')', 0, 0).remove(u'分').toInt();
        const int tier = recommendationTier(a.score, verdict);
        EXPECT_LE(tier, lastTier) << "the higher tier first: " << line.toStdString();
        if (tier != lastTier) quality = 1000, numerology = 101;
        lastTier = tier;
        EXPECT_TRUE(rank < quality || (rank == quality && score <= numerology)) << "best first: " << line.toStdString();
        quality = rank;
        numerology = score;
        EXPECT_FALSE(tab.toolTip(row).isEmpty()) << line.toStdString();
    }
}

struct RecommendedOnTheNamingPage : ::testing::Test {
    BuiltDbs dbs;
    NoticeRecorder recorder;
    TFrmIndex window;
    NamingPage& page = *window.namingPage;

    RecommendedOnTheNamingPage()
    {
        window.endProcess = [] {};
        window.show();
    }
    void enterSurname(const char* surname)
    {
        page.Xing->setText(str(surname));
        emit page.Xing->editingFinished();
    }
};

TEST_F(RecommendedOnTheNamingPage, TheClassicSearchEndsOnTheRecommendedTab)
{
    enterSurname("王");
    EXPECT_EQ(page.RzPageControl2->currentIndex(), 0);
    QSignalSpy ended(&page, &NamingPage::searchEnded);
    QTest::mouseClick(page.RzBitBtn5, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(120000));

    EXPECT_EQ(page.RzPageControl2->currentWidget(), page.recommendedList);
    EXPECT_EQ(page.RzPageControl2->tabText(0), str("推荐名字"));
    EXPECT_EQ(page.resultTabs->currentWidget(), page.recommendedCards);
    EXPECT_EQ(page.recommendedCards->model()->rowCount(), kRecommendedListSize);
    EXPECT_EQ(page.recommendedList->rowCount(), kRecommendedListSize);
    expectRankedAndClean(*page.recommendedList, str("王"), ChildSex::Boy);

    QStringList opened;
    page.RzPageControl2->openAnalysis = [&](const QString& s, const QString& g, const BirthInfo&) { opened << s + "|" + g; };
    const QString first = page.recommendedList->line(0);
    page.recommendedList->list->setCurrentIndex(page.recommendedList->list->model()->index(0, 0));
    emit page.recommendedList->list->doubleClicked(page.recommendedList->list->currentIndex());
    EXPECT_EQ(opened, QStringList{"王|" + first.mid(1, first.indexOf(u'(') - 1)});

    // The next start empties the tab until its own search has ended.
    QTest::mouseClick(page.RzBitBtn5, Qt::LeftButton);
    EXPECT_EQ(page.recommendedList->rowCount(), 0);
    ASSERT_TRUE(ended.wait(120000));
}

TEST_F(RecommendedOnTheNamingPage, TheListModesRankTheirWholeResultForAGirl)
{
    enterSurname("李");
    page.CBsex->setCurrentIndex(1);
    for (QRadioButton* mode : {page.RzRadioButton7, page.RzRadioButton9}) {
        QTest::mouseClick(mode, Qt::LeftButton);
        page.RzPageControl2->setCurrentIndex(1);  // away from 推荐名字, which the end brings back
        QTest::mouseClick(page.RzBitBtn5, Qt::LeftButton);
        EXPECT_EQ(page.RzPageControl2->currentWidget(), page.recommendedList) << mode->text().toStdString();
        EXPECT_GT(page.recommendedList->rowCount(), 10) << mode->text().toStdString();
        expectRankedAndClean(*page.recommendedList, str("李"), ChildSex::Girl);
    }
    EXPECT_TRUE(recorder.notices.isEmpty());
}

TEST_F(RecommendedOnTheNamingPage, ANameGoesToTheShortlistWithOneClickTheContextMenuOrItsCard)
{
    enterSurname("李");
    QTest::mouseClick(page.RzRadioButton7, Qt::LeftButton);
    page.RzPageControl2->setCurrentIndex(1);
    QTest::mouseClick(page.RzBitBtn5, Qt::LeftButton);
    RecommendedList& tab = *page.recommendedList;
    ASSERT_GT(tab.rowCount(), 3);
    EXPECT_EQ(page.resultTabs->currentWidget(), page.recommendedCards) << "the result area opens on the recommended names";
    EXPECT_TRUE(tab.countLabel->text().contains(QString::number(tab.rowCount()))) << tab.countLabel->text().toStdString();
    const Shortlist& shortlist = page.RzPageControl2->shortlist();
    ASSERT_TRUE(shortlist.isEmpty());
    auto searchLine = [&](int row) { return tab.model().item(row)->data(RecommendedList::SearchLineRole).toString(); };

    // The button: the search's own line goes to the shortlist, once, with no box to answer.
    tab.list->setCurrentIndex(tab.list->model()->index(0, 0));
    QTest::mouseClick(tab.addButton, Qt::LeftButton);
    QTest::mouseClick(tab.addButton, Qt::LeftButton);
    EXPECT_EQ(page.RzPageControl2->chosen().lines(), QStringList{searchLine(0)});
    EXPECT_TRUE(tab.isChosen(0));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The "+" of the second card.
    QListView* cards = page.recommendedCards;
    const QRect mark = page.recommendedCards->addMarkRect(1);
    ASSERT_TRUE(cards->viewport()->rect().contains(mark)) << "the second card is in view";
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, mark.center());
    EXPECT_EQ(page.RzPageControl2->chosen().lines(), (QStringList{searchLine(0), searchLine(1)}));

    // The context menu of the third line, as a right click opens it.
    const QPoint at = tab.list->visualRect(tab.list->model()->index(2, 0)).center();
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().front()->text(), str("加入已选名字"));
        menu->setActiveAction(menu->actions().front());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    page.RzPageControl2->setCurrentWidget(&tab);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, tab.list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tab.list->viewport(), &rightClick);
    EXPECT_EQ(page.RzPageControl2->chosen().lines(), (QStringList{searchLine(0), searchLine(1), searchLine(2)}));
    EXPECT_TRUE(recorder.notices.isEmpty());
}

TEST_F(RecommendedOnTheNamingPage, TheIdiomModeShowsItsIdiomAndMeaningAndNoColumnIsCut)
{
    enterSurname("王");
    QTableWidget* grid = page.RzStringGrid1;
    QTest::mouseClick(page.RzRadioButton9, Qt::LeftButton);
    QTest::mouseClick(page.RzBitBtn5, Qt::LeftButton);
    ASSERT_NE(grid->item(0, 1), nullptr);
    EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), str("成语"));
    EXPECT_EQ(grid->horizontalHeaderItem(10)->text(), str("寓意"));
    EXPECT_FALSE(grid->isColumnHidden(9));
    EXPECT_FALSE(grid->isColumnHidden(10));
    for (int r = 0; r < 20; ++r) {
        const QString given = grid->item(r, 1)->text().mid(1);
        const QString idiom = grid->item(r, 9)->text();
        ASSERT_FALSE(idiom.isEmpty()) << given.toStdString();
        EXPECT_TRUE(idiom.contains(given.front()) || idiom.contains(given.back())) << (given + u' ' + idiom).toStdString();
        EXPECT_FALSE(grid->item(r, 10)->text().isEmpty()) << "a name character without a gloss: " << given.toStdString();
    }

    QTest::mouseClick(page.RzRadioButton7, Qt::LeftButton);
    QTest::mouseClick(page.RzBitBtn5, Qt::LeftButton);
    EXPECT_TRUE(grid->isColumnHidden(9));
    EXPECT_TRUE(grid->isColumnHidden(10));
    const QFontMetrics metrics(grid->font());
    for (int c = 0; c < 9; ++c) {
        EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)) << c;
        for (int r = 0; r < 20; ++r)
            EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(grid->item(r, c)->text())) << c << " " << r;
    }
}

TEST(RecommendedOnThePoemPage, ThePoemsNamesAreShownBestFirstBesideTheAscendingList)
{
    BuiltDbs dbs;
    NoticeRecorder recorder;
    NamingState state;
    PoemPage page{state, [] {}};
    page.show();
    page.Xing5->setText(str("王"));
    page.MemoYixuan->setPlainText(str("蒹葭苍苍，白露为霜。所谓伊人，在水一方。溯洄从之，道阻且长。"));
    QTest::mouseClick(page.RzBitBtn33, Qt::LeftButton);
    ASSERT_GT(page.RzPageControl3->results().lines().size(), page.recommendedList->rowCount());
    EXPECT_EQ(page.RzPageControl3->currentWidget(), page.recommendedList);
    EXPECT_GT(page.recommendedList->rowCount(), 0);
    expectRankedAndClean(*page.recommendedList, str("王"), ChildSex::Boy);
}

}  // namespace
