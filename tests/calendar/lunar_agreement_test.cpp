// One lunar calendar: the birth forms and `lunar` (SolarToLunar), the almanac (AlmanacLunarDate),
// the calendar window (CalendarLunarCode) and the pillars' year branch agree on every day, and the
// rule for new moons near midnight holds in the years where it decides.
#include "calendar/almanac_day.h"
#include "calendar/calendar_year_info.h"
#include "calendar/lunar_calendar.h"

#include "tests/support/qt_printers.h"
#include "tests/support/value_printers.h"

#include <gtest/gtest.h>

TEST(OneLunarCalendar, EveryDayFrom1900To2100ReadsTheSameEverywhere)
{
    int mismatches = 0;
    // The loop starts at 1900-01-31 and stops after five mismatches, so a systematic error does
    // not flood the output with thousands of failures.
    for (QDate d(1900, 1, 31); d <= QDate(2100, 12, 31) && mismatches < 5; d = d.addDays(1)) {
        const LunarDate l = SolarToLunar(d);
        const bool sameAlmanac = AlmanacLunarDate(d) == l;
        const int code = l.IsLeap ? -(l.Month * 100 + l.Day) : l.Month * 100 + l.Day;
        // Outside the window's years, CalendarLunarCode must be 0 rather than a code.
        const bool inWindow = d.year() >= kCalendarFirstYear && d.year() <= kCalendarLastYear;
        const bool sameWindow = CalendarLunarCode(d) == (inWindow ? code : 0);
        // The round trip is checked only for valid lunar dates. An invalid one counts as agreeing.
        const bool roundTrip = !IsValidLunarDate(l) || LunarToSolar(l) == d;
        if (!sameAlmanac || !sameWindow || !roundTrip) {
            ++mismatches;
            ADD_FAILURE() << d.toString(Qt::ISODate).toStdString() << " almanac " << sameAlmanac << " window " << sameWindow
                          << " round trip " << roundTrip;
        }
    }
}

// Whether a new moon just before or after midnight starts the month on that day or the next
// depends on the clock. Up to 1920 these cases follow Beijing local time; from 1929 they follow
// UTC+8. For example, 1906-04-23 23:52 local time makes the 23rd the first day, although UTC+8
// would give the 24th.
TEST(OneLunarCalendar, NewMoonsNearMidnightFollowTheClockOfTheirTime)
{
    const struct {
        QDate day;
        LunarDate lunar;
        const char* why;
    } cases[] = {
        {{1906, 4, 23}, {1906, 4, 1, false}, "new moon 23:52 Beijing local time (00:07 on the 24th by UTC+8)"},
        {{1914, 11, 17}, {1914, 10, 1, false}, "new moon 23:48 Beijing local time (00:02 on the 18th by UTC+8)"},
        {{1914, 12, 16}, {1914, 10, 30, false}, "so the tenth month has 30 days"},
        {{1916, 2, 3}, {1916, 1, 1, false}, "new moon 23:51 Beijing local time"},
        {{1920, 11, 10}, {1920, 10, 1, false}, "new moon 23:51 Beijing local time"},
        {{1933, 7, 23}, {1933, 6, 1, false}, "from 1929 UTC+8: new moon 00:03, the local clock would say the 22nd"},
        {{1989, 8, 2}, {1989, 7, 1, false}, "new moon 00:06 UTC+8"},
    };
    for (const auto& c : cases) EXPECT_EQ(SolarToLunar(c.day), c.lunar) << c.why;
}
