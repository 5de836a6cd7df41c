// The summer time of 1986–1991 comes from our own table, not the system's zone database.
#include "calendar/summer_time.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

// The table lists exactly the six years 1986–1991 in order. Each starts and ends on a Sunday and
// carries a non-empty notice.
TEST(SummerTime, TheTableHasEveryYearWithItsNotice)
{
    const std::vector<SummerTimeYear>& years = SummerTimeYears();
    ASSERT_EQ(years.size(), 6u);
    for (size_t i = 0; i < years.size(); ++i) {
        const SummerTimeYear& y = years[i];
        EXPECT_EQ(y.year, 1986 + int(i));
        EXPECT_EQ(y.start.dayOfWeek(), Qt::Sunday) << y.year;
        EXPECT_EQ(y.end.dayOfWeek(), Qt::Sunday) << y.year;
        EXPECT_FALSE(y.notice.isEmpty()) << y.year;
    }
    EXPECT_EQ(years[0].start, QDate(1986, 5, 4));
    EXPECT_EQ(years[2].start, QDate(1988, 4, 10));  // the zone database has 17 April
    EXPECT_EQ(years[5].end, QDate(1991, 9, 15));
}

// On both change days the switch is at 02:00. Going forward, 02:30 still reads as standard and
// 03:00 as summer. Going back, 01:30 reads as summer and 02:00 as standard.
TEST(SummerTime, ClockReadingsAroundTheChanges)
{
    const struct {
        QDate date;
        QTime clock;
        bool summer;
        const char* why;
    } cases[] = {
        {{1988, 4, 10}, {1, 59}, false, "just before the clocks went forward"},
        {{1988, 4, 10}, {2, 30}, false, "the skipped hour reads as standard time"},
        {{1988, 4, 10}, {3, 0}, true, "the first summer minute"},
        {{1988, 4, 14}, {12, 0}, true, "the week where the zone database still has standard time"},
        {{1988, 9, 11}, {1, 30}, true, "the doubled hour: its first pass"},
        {{1988, 9, 11}, {2, 0}, false, "back to standard time"},
        {{1985, 7, 1}, {12, 0}, false, "before 1986"},
        {{1992, 7, 1}, {12, 0}, false, "after 1991"},
        {{1986, 5, 3}, {12, 0}, false, "the first year began in May"},
    };
    // Only a date and a clock reading are passed, with no time zone, so the answer can come only
    // from the table.
    for (const auto& c : cases) EXPECT_EQ(IsSummerClockTime(c.date, c.clock), c.summer) << c.why;
}
