// From pillars back to birth periods: round trips from random births under both 子-hour schools,
// the 立春 year boundary, the two 子 hours of the late school, and pillars no moment can give.
#include "calendar/birth_periods.h"
#include "calendar/bazi_cast.h"
#include "calendar/beijing_time.h"
#include "calendar/jie_lookup.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"
#include "tests/support/value_printers.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Periods are half-open: a moment equal to a period's end belongs to the next one.
bool inside(const std::vector<BirthPeriod>& periods, const QDateTime& moment)
{
    for (const BirthPeriod& p : periods)
        if (p.start <= moment && moment < p.end) return true;
    return false;
}

// Leaving the hour out asks for every hour of the matching days.
ChartPillars pillarsOf(const BaziChart& c, bool withHour)
{
    ChartPillars p{c.yearPillar, c.monthPillar, c.dayPillar, std::nullopt};
    if (withHour) p.hour = c.hourPillar;
    return p;
}

}  // namespace

TEST(BirthPeriods, EveryCastBirthLiesInAListedPeriodThatCastsTheSamePillars)
{
    BuiltDbs dbs;
    // A fixed seed makes every run draw the same 120 births.
    QRandomGenerator random(20261213);
    for (int i = 0; i < 120; ++i) {
        // bounded(n) returns 0 to n − 1, so the dates run from 1901-01-01 to 2099-12-30.
        const QDate date = QDate(1901, 1, 1).addDays(random.bounded(int(QDate(1901, 1, 1).daysTo(QDate(2099, 12, 31)))));
        const QTime time(random.bounded(24), random.bounded(60));
        // Alternates the 子-hour school: odd draws use the early school and even draws the late
        // school.
        const bool earlyZi = i % 2 == 1;
        const BaziChart chart = CastBaziChart(ClockChartMoment(date, time, earlyZi), Sex::Male);
        const std::string where = (date.toString(Qt::ISODate) + u' ' + time.toString() + (earlyZi ? " early" : " late")).toStdString();
        for (const bool withHour : {true, false}) {
            const std::vector<BirthPeriod> periods = BirthPeriodsOf(pillarsOf(chart, withHour), 1900, 2100, earlyZi);
            ASSERT_TRUE(inside(periods, chart.moment.beijing)) << where << (withHour ? "" : " without the hour");
            // Each period starts and ends on moments that cast the pillars (its last minute too).
            for (const BirthPeriod& p : periods) {
                ASSERT_LT(p.start, p.end);
                for (const QDateTime& m : {p.start, p.end.addSecs(-60)}) {
                    // Moments are cast to the minute, so a boundary with seconds is rounded up to
                    // the next whole minute (11:40:51 becomes 11:41:00). If rounding reaches the
                    // period's end there is no minute left to check.
                    const QDateTime minute = m.time().second() ? m.addSecs(60 - m.time().second()) : m;
                    if (minute >= p.end) continue;
                    const BaziChart again = CastBaziChart(ClockChartMoment(minute.date(), minute.time(), earlyZi), Sex::Male);
                    EXPECT_EQ(again.dayPillar, chart.dayPillar) << where << ' ' << MomentText(minute).toStdString();
                    EXPECT_EQ(again.monthPillar, chart.monthPillar) << where << ' ' << MomentText(minute).toStdString();
                    if (withHour) {
                        EXPECT_EQ(again.hourPillar, chart.hourPillar) << where << ' ' << MomentText(minute).toStdString();
                    }
                }
            }
        }
    }
}

TEST(BirthPeriods, LichunEndsTheYearAndTheLateSchoolHasTwoZiHours)
{
    BuiltDbs dbs;
    // 1984-02-04: before that day's 立春 the year is still 癸亥, the month 乙丑; the day is 戊辰.
    const auto lichun = LatestJieAtOrBefore(BeijingMoment(QDate(1984, 2, 5), QTime(0, 0)));
    ASSERT_TRUE(lichun);
    // Pillar::of takes a stem index and a branch index, so 9 and 11 give 癸亥 and 4, 4 gives 戊辰.
    const ChartPillars before{Pillar::of(9, 11), Pillar::of(1, 1), Pillar::of(4, 4), std::nullopt};
    // The search year is 1983, the 癸亥 year, even though its period falls on 4 February 1984,
    // before that day's 立春.
    const std::vector<BirthPeriod> days = BirthPeriodsOf(before, 1983, 1983, false);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].start, BeijingMoment(QDate(1984, 2, 4), QTime(0, 0)));
    EXPECT_EQ(days[0].end, lichun->moment) << "the day's chart ends at 立春";
    // The same day after 立春 belongs to 甲子 丙寅.
    const ChartPillars after{Pillar::of(0, 0), Pillar::of(2, 2), Pillar::of(4, 4), std::nullopt};
    const std::vector<BirthPeriod> rest = BirthPeriodsOf(after, 1984, 1984, false);
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest[0].start, lichun->moment);

    // 2000-01-01 is 戊午. Late school: its 子 hours are 壬子 (0:00–1:00) and, from 23:00, 甲子 with
    // the next day's stem. Early school: 甲子 opens the next day, 己未, at 23:00.
    const Pillar wu = Pillar::of(4, 6), ji = Pillar::of(5, 7);
    // Year 己卯 and month 丙子 stay fixed; only the day and hour pillars change between calls.
    const auto zi = [&](Pillar day, Pillar hour, bool earlyZi) {
        return BirthPeriodsOf({Pillar::of(5, 3), Pillar::of(2, 0), day, hour}, 1999, 1999, earlyZi);
    };
    const std::vector<BirthPeriod> lateFirst = zi(wu, Pillar::of(8, 0), false), lateLast = zi(wu, Pillar::of(0, 0), false);
    ASSERT_EQ(lateFirst.size(), 1u);
    EXPECT_EQ(lateFirst[0].start, BeijingMoment(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(lateFirst[0].end, BeijingMoment(QDate(2000, 1, 1), QTime(1, 0)));
    ASSERT_EQ(lateLast.size(), 1u);
    EXPECT_EQ(lateLast[0].start, BeijingMoment(QDate(2000, 1, 1), QTime(23, 0)));
    EXPECT_EQ(lateLast[0].end, BeijingMoment(QDate(2000, 1, 2), QTime(0, 0)));
    // An empty list means no moment in the range casts these pillars.
    EXPECT_TRUE(zi(wu, Pillar::of(0, 0), true).empty()) << "early school: 23:00 already belongs to 己未";
    const std::vector<BirthPeriod> early = zi(ji, Pillar::of(0, 0), true);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].start, BeijingMoment(QDate(2000, 1, 1), QTime(23, 0)));
    EXPECT_EQ(early[0].end, BeijingMoment(QDate(2000, 1, 2), QTime(1, 0)));
}

TEST(BirthPeriods, PillarsNoMomentGivesAreNamed)
{
    const struct {
        QStringList texts;
        const char* fault;  // "" when the pillars can occur
        const char* why;
    } cases[] = {
        {{"甲子", "丙寅", "戊辰", "庚申"}, "", "a chart that occurs"},
        {{"甲子", "甲寅", "戊辰"}, "甲年的寅月是丙寅，不是甲寅", "甲 years open with 丙寅"},
        {{"甲子", "丙寅", "戊辰", "甲子"}, "", "戊's next day 己 gives the late 子 hour 甲子"},
        {{"甲子", "丙寅", "戊辰", "丙子"}, "戊日的子时是壬子，不是丙子", "neither 子 hour"},
    };
    // Pillars that parse can still be impossible; the fault text is empty only when some moment
    // can give them.
    for (const auto& c : cases) {
        const auto p = ChartPillarsOfTexts(c.texts);
        ASSERT_TRUE(p) << c.why;
        EXPECT_EQ(ChartPillarsFault(*p), QString::fromUtf8(c.fault)) << c.why;
    }
    // Each of these fails to parse: too few pillars, a stem and branch that never pair (甲 with 丑),
    // a one-character pillar, and too many pillars.
    for (const QStringList& bad : {QStringList{"甲子", "丙寅"}, QStringList{"甲丑", "丙寅", "戊辰"}, QStringList{"甲子", "丙寅", "戊"},
                                   QStringList{"甲子", "丙寅", "戊辰", "庚申", "甲子"}})
        EXPECT_FALSE(ChartPillarsOfTexts(bad)) << bad.join(' ').toStdString();
}
