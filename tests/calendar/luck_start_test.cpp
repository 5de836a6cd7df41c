// The start of the luck cycles: counted between exact moments, so a birth on the day of a 节 is
// hours, not days, away from it; and the customary rules that turn the span into an age.
#include "calendar/bazi_cast.h"
#include "calendar/beijing_time.h"
#include "calendar/luck_start.h"
#include "calendar/solar_term_names.h"
#include "calendar/solar_terms.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

QDateTime beijing(int y, int m, int d, int h, int mi) { return BeijingMoment(QDate(y, m, d), QTime(h, mi)); }

}  // namespace

TEST(LuckStart, ABirthOnTheDayOfAJieCountsHoursToItInBothDirections)
{
    const QDateTime lichun2077 = AstronomicalTermMoment(2077, SolarTermIndex(str("立春")));
    const QDateTime lichun1984 = AstronomicalTermMoment(1984, SolarTermIndex(str("立春")));
    ASSERT_EQ(lichun2077.date(), QDate(2077, 2, 3));
    ASSERT_EQ(lichun1984.date(), QDate(1984, 2, 4));
    const struct {
        QDateTime birth;
        bool backward;
        QDateTime jie;
        const char* why;
    } cases[] = {
        {beijing(2077, 2, 3, 13, 39), true, lichun2077, "after that day's 立春, running back to it"},
        {beijing(1984, 2, 4, 12, 0), false, lichun1984, "before that day's 立春, running on to it"},
        {lichun1984, true, lichun1984, "on the very moment, backward: nothing to count"},
        {lichun1984, false, AstronomicalTermMoment(1984, SolarTermIndex(str("惊蛰"))), "on the moment, forward: the next 节"},
    };
    for (const auto& c : cases) {
        const LuckStart s = LuckStartOf(c.birth, c.backward);
        EXPECT_EQ(s.jie, c.jie) << c.why;
        EXPECT_EQ(s.spanSeconds, std::abs(c.birth.secsTo(c.jie))) << c.why;
        if (c.jie.date() == c.birth.date()) {
            EXPECT_EQ(s.years, 0) << c.why;
        }
    }
    EXPECT_EQ(LuckStartOf(lichun1984, false).years, 9);  // 惊蛰 falls 29.5 days later
}

TEST(LuckStart, TheChartCountsFromItsBirthMomentToTheTrueJie)
{
    BuiltDbs dbs;
    // 丁酉 is a yin year: a boy runs backwards, to the 立春 of 13:3x that same afternoon.
    const BaziChart boy = CastBaziChart(ClockChartMoment(QDate(2077, 2, 3), QTime(13, 39)), Sex::Male);
    EXPECT_TRUE(boy.Backward);
    EXPECT_EQ(boy.StartAge, 0);
    EXPECT_EQ(boy.Start.jie.date(), QDate(2077, 2, 3));
    // Before the 立春 of 1984-02-04 the year is still 癸亥 (yin): a girl runs forwards, to that 立春.
    const BaziChart girl = CastBaziChart(ClockChartMoment(QDate(1984, 2, 4), QTime(12, 0)), Sex::Female);
    EXPECT_FALSE(girl.Backward);
    EXPECT_EQ(girl.StartAge, 0);
    EXPECT_EQ(girl.Start.jie, AstronomicalTermMoment(1984, SolarTermIndex(str("立春"))));
}

TEST(LuckStart, EachMethodTurnsTheSameSpanIntoItsAge)
{
    // A birth 10 days 5 hours 30 minutes before 惊蛰 2001, running forwards.
    const QDateTime jie = AstronomicalTermMoment(2001, SolarTermIndex(str("惊蛰")));
    const QDateTime birth = jie.addSecs(-(10 * 86400 + 5 * 3600 + 30 * 60));
    const struct {
        LuckStartMethod method;
        int years, months, days, hours;
        const char* why;
    } cases[] = {
        // 10 days → 3 years 4 months; two whole 时辰 → 20 days; the last 1½ hours are dropped.
        {LuckStartMethod::Classic, 3, 4, 20, 0, "三天一岁，一天四月，一时辰十天"},
        // 14,730 minutes: 3 × 4320 + 4 × 360 + 27 × 12 + 6, and 6 minutes are 12 hours.
        {LuckStartMethod::ByMinutes, 3, 4, 27, 12, "4320 minutes a year, 360 a month, 12 a day"},
        // 120 × 10.229 days = 1227.5 days on the calendar from the birth.
        {LuckStartMethod::Proportional, 3, 4, 11, 12, "120 times the span on the calendar"},
    };
    for (const auto& c : cases) {
        const LuckStart s = LuckStartOf(birth, false, c.method);
        EXPECT_EQ(s.jie, jie) << c.why;
        EXPECT_EQ((std::array{s.years, s.months, s.days, s.hours}), (std::array{c.years, c.months, c.days, c.hours})) << c.why;
    }
    const LuckStart classic = LuckStartOf(birth, false);
    EXPECT_EQ(classic.begins, birth.addYears(3).addMonths(4).addDays(20));
    EXPECT_EQ(LuckStartOf(birth, false, LuckStartMethod::Proportional).begins, birth.addSecs(qint64(1227.5 * 86400)));
}

TEST(LuckStart, TextGivesTheAgeAndTheDayTheLuckBegins)
{
    LuckStart s;
    s.years = 3;
    s.months = 4;
    s.days = 10;
    s.begins = beijing(2001, 5, 12, 8, 0);
    EXPECT_EQ(LuckStartText(s), str("3岁4个月10天，于2001年5月12日交运"));
    s.hours = 12;
    EXPECT_EQ(LuckStartAgeText(s), str("3岁4个月10天12小时"));

    EXPECT_EQ(LuckStartMethodNamed(QStringLiteral("minutes")), LuckStartMethod::ByMinutes);
    EXPECT_FALSE(LuckStartMethodNamed(QStringLiteral("days")).has_value());
}
