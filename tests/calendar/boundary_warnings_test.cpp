// Births within 15 minutes of a boundary of their chart: which boundary, on which side, and the
// pillars of the chart across it.
#include "calendar/boundary_warnings.h"
#include "calendar/bazi_cast.h"
#include "calendar/unknown_hour.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"
#include "tests/support/value_printers.h"

#include <gtest/gtest.h>

namespace {

// One expected warning: its kind, its name, the side the birth lies on, and the pillars text a
// birth on the other side of the boundary would have.
struct Want {
    BoundaryKind kind;
    const char* name;
    int sign;  // +1 the birth comes before the boundary, −1 after it
    const char* otherPillars;
};

// Casts a chart from a clock reading. earlyZi selects the school in which the day pillar changes
// at 23:00 rather than at midnight, as the 2000-01-02 cases show. Sex is fixed to male; these
// tests compare only boundaries and pillars.
BaziChart clockChart(int y, int m, int d, int h, int mi, bool earlyZi = false)
{
    return CastBaziChart(ClockChartMoment(QDate(y, m, d), QTime(h, mi), earlyZi), Sex::Male);
}

}  // namespace

TEST(BoundaryWarnings, ATableOfBirthsNearAndFarFromBoundaries)
{
    BuiltDbs dbs;
    // Urumqi's longitude moves true solar time far from the clock: the 13:05 case below becomes
    // 10:54, so it is warned about 11:00 and not 13:00.
    const BirthLongitude urumqi{QStringLiteral("乌鲁木齐市"), 87.62};
    // Each case lists its warnings in the order BoundaryWarningsOf must return them. The 23:10
    // case expects the hour boundary before 立春.
    const struct {
        BaziChart chart;
        std::vector<Want> want;
        const char* why;
    } cases[] = {
        {clockChart(1984, 2, 4, 12, 0), {}, "noon, hours from 立春 (23:19) and from 11:00 and 13:00"},
        {clockChart(1984, 2, 4, 23, 10),
         {{BoundaryKind::Hour, "亥时与子时之交", -1, "癸亥 乙丑 戊辰 癸亥"},
          {BoundaryKind::Jie, "立春", +1, "甲子 丙寅 戊辰 甲子"}},
         "ten minutes into the 子 hour and some minutes before 立春, which changes year and month"},
        {clockChart(1984, 2, 4, 12, 50), {{BoundaryKind::Hour, "午时与未时之交", +1, "癸亥 乙丑 戊辰 己未"}},
         "ten minutes before 13:00"},
        {clockChart(1984, 2, 4, 13, 15), {{BoundaryKind::Hour, "午时与未时之交", -1, "癸亥 乙丑 戊辰 戊午"}},
         "fifteen minutes is still near"},
        {clockChart(1984, 2, 4, 13, 16), {}, "sixteen minutes is not"},
        {clockChart(2000, 1, 2, 0, 5), {{BoundaryKind::Midnight, "子夜", -1, "己卯 丙子 戊午 甲子"}},
         "late school: the day pillar changes at midnight within the 子 hour"},
        {clockChart(2000, 1, 2, 0, 5, true), {}, "early school: the day changed at 23:00, an hour ago"},
        {clockChart(2000, 1, 1, 23, 5, true), {{BoundaryKind::Hour, "亥时与子时之交", -1, "己卯 丙子 戊午 癸亥"}},
         "early school: 23:00 changes the hour and the day"},
        {CastBaziChart(TrueSolarChartMoment(QDate(2000, 6, 21), QTime(13, 5), urumqi), Sex::Male),
         {{BoundaryKind::Hour, "巳时与午时之交", +1, "庚辰 壬午 庚戌 壬午"}},
         "13:05 in Urumqi is 10:54 true solar time: the hour boundary is on that clock"},
        {CastThreePillarChart(QDate(1984, 2, 4), Sex::Male), {{BoundaryKind::Jie, "立春", +1, "甲子 丙寅 戊辰 不详"}},
         "hour unknown on the day of 立春: the year and month depend on the hour"},
        {CastThreePillarChart(QDate(2000, 6, 21), Sex::Male), {}, "hour unknown on a day without a 节"},
    };
    for (const auto& c : cases) {
        const std::vector<BoundaryWarning> got = BoundaryWarningsOf(c.chart);
        // Sizes are asserted first, so the indexed loop below never reads past either vector.
        ASSERT_EQ(got.size(), c.want.size()) << c.why;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.want[i].kind) << c.why;
            EXPECT_EQ(got[i].name, QString::fromUtf8(c.want[i].name)) << c.why;
            // secondsAfter is positive when the boundary lies after the birth. For example, 12:50
            // against 13:00 gives 600, which maps to +1. Zero maps to −1, so a birth exactly on a
            // boundary reads as after it.
            EXPECT_EQ(got[i].secondsAfter > 0 ? 1 : -1, c.want[i].sign) << c.why;
            // A chart of three pillars stands for its whole date.
            if (HasHourPillar(c.chart)) {
                // For clock charts, each warning lies within the window. The cases pin it as
                // inclusive: 13:15 (900 s) warns and 13:16 does not. Three-pillar charts can be
                // further off, since the 节 may fall late in the day.
                EXPECT_LE(std::abs(got[i].secondsAfter), kBoundaryWindowSeconds) << c.why;
            }
            // The other chart is compared as printed text. An unknown hour prints 不详 in the fourth
            // place.
            EXPECT_EQ(ChartPillarsText(got[i].other), QString::fromUtf8(c.want[i].otherPillars)) << c.why;
        }
    }
}

TEST(BoundaryWarnings, TheLinesNameTheBoundaryTheSideAndTheOtherChart)
{
    BuiltDbs dbs;
    // Joins all lines with newlines so a chart with several warnings compares as one string. A
    // chart with no warnings gives an empty string, as the last check expects.
    const auto lines = [](const BaziChart& c) { return BoundaryWarningLines(c).join(u'\n'); };
    const QString nearHour = lines(clockChart(1984, 2, 4, 12, 50));
    EXPECT_EQ(nearHour, "临界提醒：出生时刻在午时与未时之交（13:00）之前10分钟，时柱以此为界；若生于其后，八字为：癸亥 乙丑 戊辰 己未");

    const QString nearJie = lines(clockChart(1984, 2, 4, 23, 10));
    // Only "23:1" of the minute is pinned, leaving the final minute digit of the 23:18:44 moment
    // unchecked.
    EXPECT_TRUE(nearJie.contains("在立春（1984-02-04 23:1")) << nearJie.toStdString();
    EXPECT_TRUE(nearJie.contains("立春换年柱、月柱；若生于其后，八字为：甲子 丙寅 戊辰 甲子")) << nearJie.toStdString();

    const QString midnight = lines(clockChart(2000, 1, 2, 0, 0));
    // A birth at exactly 00:00 is printed as less than a minute after midnight, matching the
    // zero-is-after rule above.
    EXPECT_EQ(midnight, "临界提醒：出生时刻在子夜（00:00）之后不到1分钟，晚子时于子夜换日柱；若生于其前，八字为：己卯 丙子 戊午 甲子");

    const QString unknown = lines(CastThreePillarChart(QDate(1984, 2, 4), Sex::Male));
    EXPECT_TRUE(unknown.startsWith("临界提醒：本日23:1")) << unknown.toStdString();
    // With the hour unknown, the line names the 节 time of that day and says the chart cannot be
    // settled.
    EXPECT_TRUE(unknown.contains("交立春，立春换年柱、月柱，时辰不详则难定；若生于交节之后，八字为：甲子 丙寅 戊辰 不详"));
    EXPECT_TRUE(lines(clockChart(1984, 2, 4, 12, 0)).isEmpty());
}
