// The bazi page with a birthplace and its bar chart of the five elements, driven as a user does.
#include "app/birth_place_box.h"
#include "app/calendar/bazi_chart_widget.h"
#include "app/calendar/bazi_page.h"
#include "app/calendar/bazi_times_window.h"
#include "app/calendar/element_bar_chart.h"
#include "app/element_colours.h"
#include "calendar/element_strength.h"
#include "calendar/unknown_hour.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The test's string literals are UTF-8, and this turns them into QString.
QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Sets the edit text of the year, month, day and hour boxes directly; sex and minute keep the
// page's defaults.
void fillBirth(BaziPage& page, const char* year, const char* month, const char* day, const char* hour)
{
    page.birthRow2.year->setEditText(str(year));
    page.birthRow2.month->setEditText(str(month));
    page.birthRow2.day->setEditText(str(day));
    page.birthRow2.hour->setEditText(str(hour));
}

}  // namespace

TEST(BaziPage, APickedBirthplaceCastsOnTheTrueSolarTimeAndTheBarsShowTheShares)
{
    BuiltDbs dbs;
    BaziPage page;
    page.resize(1400, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The bar chart holds no shares until a report has been made.
    EXPECT_FALSE(page.ElementBars->shares()) << "no bars before the first report";

    fillBirth(page, "2000", "6", "21", "午 12");
    BirthPlaceBox* place = page.birthRow2.place;
    ASSERT_NE(place, nullptr);
    // The place name arrives as a committed input-method string, as Chinese typing does, so the
    // completer reacts as it would to a user.
    QInputMethodEvent typed;
    typed.setCommitString(str("乌鲁木齐"));
    QCoreApplication::sendEvent(place->place->lineEdit(), &typed);
    QAbstractItemView* popup = place->place->completer()->popup();
    // Waits up to two seconds for the completer's list to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
    // Down selects the first suggestion and Return picks it; picking fills in the place's
    // longitude.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(place->longitudeText(), QStringLiteral("87.63"));

    QTest::mouseClick(page.RzButton2, Qt::LeftButton);
    const QStringList lines = page.Memo1->toPlainText().split(u'\n');
    ASSERT_GT(lines.size(), 8);
    // The eighth line is the place line: at 87.63°E, 12:00 on 2000-06-21 gives a true solar time
    // of 09:49. The hour pillar 辛巳 below is cast on that time, not on the 午 entered.
    EXPECT_EQ(lines[7], str("出生地：乌鲁木齐市  经度 87.63°E  真太阳时：09:49"));
    EXPECT_TRUE(lines.contains(str("八字：庚辰   壬午   庚戌   辛巳")));

    // The bars hold the shares the report prints, each drawn in its element's colour.
    ASSERT_TRUE(page.ElementBars->shares());
    // The shares are printed to one decimal with a percent sign, joined by three spaces, and must
    // match the report's 五行力量 line exactly.
    const std::array<double, 5> shares = *page.ElementBars->shares();
    QStringList printed;
    for (int e = 0; e < 5; ++e) printed << ElementName(e) + QString::number(shares[e], 'f', 1) + u'%';
    EXPECT_TRUE(lines.contains(str("五行力量：") + printed.join(QStringLiteral("   "))));
    const QImage image = page.ElementBars->grab().toImage();
    for (int e = 0; e < 5; ++e) {
        const QRect bar = page.ElementBars->barRect(e);
        // Bars under 2% are skipped because their centre pixel may miss the bar.
        if (shares[e] < 2) continue;  // too short to hit reliably
        // The grabbed image is at the device pixel ratio, so the bar's centre in widget
        // coordinates is scaled before sampling.
        const qreal ratio = image.devicePixelRatio();
        EXPECT_EQ(image.pixelColor(bar.center() * ratio), ElementBarChart::elementColour(e)) << e;
    }
    // The longer share has the longer bar.
    EXPECT_EQ(shares[0] > shares[2], page.ElementBars->barRect(0).width() > page.ElementBars->barRect(2).width());
}

TEST(BaziPage, TheHourBoxOffersAnUnknownHourAndTheReportHasThreePillars)
{
    BuiltDbs dbs;
    BaziPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    fillBirth(page, "2000", "6", "21", "午 12");
    // 时辰不详 is one of the hour box's entries, picked by index as from the list.
    const int unknown = page.birthRow2.hour->findText(str("时辰不详"));
    ASSERT_GE(unknown, 0);
    page.birthRow2.hour->setCurrentIndex(unknown);
    QTest::mouseClick(page.RzButton2, Qt::LeftButton);
    const QStringList lines = page.Memo1->toPlainText().split(u'\n');
    EXPECT_TRUE(lines.contains(str("八字：庚辰   壬午   庚戌   不详"))) << page.Memo1->toPlainText().toStdString();
    ASSERT_TRUE(page.ElementBars->shares());
    // The bars must hold exactly the shares of a three-pillar chart for the same date, with the
    // default sex 男.
    EXPECT_EQ(*page.ElementBars->shares(), ElementStrengthOf(CastThreePillarChart(QDate(2000, 6, 21), Sex::Male)).shares);
}

TEST(BaziPage, TheReverseSearchStartsFromTheRowsChartAndListsItsBirth)
{
    BuiltDbs dbs;
    BaziPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    fillBirth(page, "1984", "2", "4", "午 12");
    QTest::mouseClick(page.baziTimesButton, Qt::LeftButton);
    // The reverse-search window is found among the visible top-level widgets; QPointer shows later
    // whether it has been deleted.
    QPointer<BaziTimesWindow> window;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<BaziTimesWindow*>(w); found && found->isVisible()) window = found;
    ASSERT_FALSE(window.isNull());
    // The window opens filled with the four pillars of the row's birth.
    EXPECT_EQ(window->yearPillar->text() + window->monthPillar->text() + window->dayPillar->text() + window->hourPillar->text(),
              str("癸亥乙丑戊辰戊午"));
    QTest::mouseClick(window->searchButton, Qt::LeftButton);
    // The listed period is the two hours from 11:00 to 13:00 on the birth day, the 午 hour entered.
    EXPECT_TRUE(window->periods->toPlainText().contains(str("1984-02-04 11:00:00  至  1984-02-04 13:00:00")))
        << window->periods->toPlainText().toStdString();
    EXPECT_TRUE(window->summary->text().startsWith(str("共")));

    // 丙寅 cannot be the 寅 month of a 癸 year, so the search lists nothing and the summary gives the
    // reason.
    window->monthPillar->setText(str("丙寅"));
    QTest::mouseClick(window->searchButton, Qt::LeftButton);
    EXPECT_TRUE(window->periods->toPlainText().isEmpty());
    EXPECT_EQ(window->summary->text(), str("没有这样的八字：癸年的寅月是甲寅，不是丙寅"));
    window->close();
    // Closing the window deletes it, which the QPointer turning null shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

TEST(BaziPage, TheChartIsDrawnBesideTheReportInTheElementsColours)
{
    BuiltDbs dbs;
    BaziPage page;
    page.resize(1400, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // There is no chart view until a report has been made.
    EXPECT_FALSE(page.BaziChart->view()) << "no chart before the first report";

    fillBirth(page, "1984", "2", "4", "午 12");
    QTest::mouseClick(page.RzButton2, Qt::LeftButton);
    ASSERT_TRUE(page.BaziChart->view());
    const BaziChartView& view = *page.BaziChart->view();
    QStringList pillars;
    for (const PillarView& p : view.pillars) pillars << p.stem + p.branch;
    // The drawn pillars, stem then branch, must equal the report's 八字 line joined by three spaces.
    EXPECT_TRUE(page.Memo1->toPlainText().contains(str("八字：") + pillars.join(QStringLiteral("   "))));
    EXPECT_TRUE(page.BaziChart->isVisible());
    // A height at least heightForWidth means no part of the chart is cut off.
    EXPECT_GE(page.BaziChart->height(), page.BaziChart->heightForWidth(page.BaziChart->width())) << "nothing cut";
    // The chart's left edge lies at or past the report's right edge, so it stands beside the
    // report and does not overlap it.
    EXPECT_GE(page.BaziChart->geometry().left(), page.Memo1->geometry().right()) << "beside the report";

    // Each element's colour appears in the picture: stems and branches are drawn in them.
    const QImage image = page.BaziChart->grab().toImage();
    // Alpha is masked off so colours compare by their RGB alone.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y) & 0xffffff);
    QSet<int> used;
    for (const PillarView& p : view.pillars) used << p.stemElement << p.branchElement;
    // Each element used by any stem or branch must appear somewhere in the picture in its colour
    // for the page's palette.
    for (int e : used) EXPECT_TRUE(seen.contains(elementColour(e, page.palette()).rgb() & 0xffffff)) << e;
}

TEST(ElementColours, ReadOnTheLightAndTheDarkPalette)
{
    // Only the Window colour is set, which is what the assertions below tell the two palettes
    // apart by.
    QPalette light, dark;
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
    EXPECT_FALSE(isDarkPalette(light));
    EXPECT_TRUE(isDarkPalette(dark));
    for (int e = 0; e < 5; ++e) {
        // Clearly darker than a light window and clearly lighter than a dark one.
        EXPECT_LT(elementColour(e, light).lightness(), 150) << e;
        EXPECT_GT(elementColour(e, dark).lightness(), 130) << e;
    }
}
