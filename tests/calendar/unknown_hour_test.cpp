// Charts whose hour is not known: three pillars wherever a chart is shown, and words where the hour
// pillar and what comes from it would stand.
#include "calendar/unknown_hour.h"
#include "calendar/bazi_cast.h"
#include "calendar/bazi_reading.h"
#include "calendar/bazi_report.h"
#include "calendar/element_strength.h"
#include "calendar/missing_elements.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"
#include "tests/support/value_printers.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

BirthInfo birthOn(const char* year, const char* month, const char* day, const char* hour)
{
    BirthInfo b;
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    return b;
}

}  // namespace

TEST(UnknownHour, TheChartKeepsTheDatesPillarsAndNoHour)
{
    BuiltDbs dbs;
    // 2000-06-21: 庚辰 壬午 庚戌 whatever the hour (the pillars command's case of that day).
    const BaziChart three = CastThreePillarChart(QDate(2000, 6, 21), Sex::Male);
    const BaziChart noon = CastBaziChart(ClockChartMoment(QDate(2000, 6, 21), QTime(12, 0)), Sex::Male);
    EXPECT_FALSE(HasHourPillar(three));
    EXPECT_TRUE(HasHourPillar(noon));
    EXPECT_EQ(three.yearPillar.text() + three.monthPillar.text() + three.dayPillar.text(), "庚辰壬午庚戌");
    EXPECT_EQ(HourPillarText(three), "不详");
    EXPECT_EQ(HourPillarText(noon), "壬午");

    EXPECT_EQ(EightCharactersLine(three), "八字：庚辰   壬午   庚戌   不详");
    EXPECT_TRUE(TenGodsLine(three).endsWith("日元   不详")) << TenGodsLine(three).toStdString();
    EXPECT_TRUE(NayinLine(three).endsWith(" 不详"));
    // Only six characters are counted.
    const QString tally = ElementCountLine(three);
    int counted = 0;
    for (const QString& part : tally.split(u',')) counted += part.section(u'占', 1).chopped(1).toInt();
    EXPECT_EQ(counted, 6) << tally.toStdString();

    // The strength weighs three pillars: the shares still make 100 and differ from noon's.
    const ElementStrength s3 = ElementStrengthOf(three), s4 = ElementStrengthOf(noon);
    EXPECT_NEAR(std::accumulate(s3.shares.begin(), s3.shares.end(), 0.0), 100.0, 1e-6);
    EXPECT_NE(s3.shares, s4.shares);
}

TEST(UnknownHour, MissingElementsComeFromTheSixKnownCharacters)
{
    BuiltDbs dbs;
    const struct {
        const char* hour;
        bool unknown;
        const char* why;
    } cases[] = {
        {"时辰不详", true, "the window's item"},
        {"unknown", true, "the command line's word"},
        {" 时辰不详 ", true, "blanks around it"},
        {"午 12", false, "an hour item"},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUnknownHour(QString::fromUtf8(c.hour)), c.unknown) << c.why;

    // 2000-06-21 庚辰 壬午 庚戌 lacks 木 in its six characters; 寅 hour 戊寅 brings 木.
    const auto three = ComputeMissingElements(birthOn("2000", "6", "21", "时辰不详"));
    ASSERT_TRUE(three) << three.error().toStdString();
    EXPECT_EQ(*three, "木");
    const auto four = ComputeMissingElements(birthOn("2000", "6", "21", "寅 4"));
    ASSERT_TRUE(four) << four.error().toStdString();
    EXPECT_EQ(*four, "");
    EXPECT_EQ(ComputeMissingElements(birthOn("2000", "2", "30", "时辰不详")).error(), BaziInputMessage());
}

TEST(UnknownHour, TheBaziReportLeavesOutWhatComesFromTheHour)
{
    BuiltDbs dbs;
    BaziReportInput in{"李", "明", birthOn("2000", "6", "21", "时辰不详")};
    const Report r = buildBaziReport(in, QDate(2026, 6, 1));
    ASSERT_TRUE(r.complete()) << r.message.toStdString();
    const QString text = r.lines.join(u'\n');
    EXPECT_TRUE(r.lines.contains("您出生公历：2000年06月21日时辰不详")) << text.toStdString();
    EXPECT_TRUE(r.lines.contains("八字：庚辰   壬午   庚戌   不详"));
    EXPECT_TRUE(r.lines.contains("小运：小运从时柱起，时辰不详，从略"));
    EXPECT_TRUE(r.lines.contains("称骨须知出生时辰，时辰不详，从略"));
    for (const QString& line : r.lines) {
        if (line.startsWith("遁藏：")) {
            EXPECT_TRUE(line.endsWith(" 不详")) << line.toStdString();
        }
        EXPECT_FALSE(line.startsWith("你的骨重为")) << "no bone weight: " << line.toStdString();
    }
    // The minor-luck grid of ten rows is gone: the known-hour report is longer by its rows.
    in.birth.hour = "午 12";
    EXPECT_GT(buildBaziReport(in, QDate(2026, 6, 1)).lines.size(), r.lines.size() + 15);
}
