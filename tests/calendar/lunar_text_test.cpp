// The printed forms of a lunar date and the year's stem-branch pair.
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_text.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// The argument is the year's offset from 1864, read mod 60. For example, 1984 gives 120, which is
// 0 and 甲子; 2100 gives 236, which is 56 and 庚申, the same as 1980's 116.
TEST(LunarYearText, CycleFrom1864)
{
    EXPECT_EQ(LunarYearText(1984 - 1864), str("甲子(鼠年)"));
    EXPECT_EQ(LunarYearText(1980 - 1864), str("庚申(猴年)"));
    EXPECT_EQ(LunarYearText(2023 - 1864), str("癸卯(兔年)"));
    EXPECT_EQ(LunarYearText(0), str("甲子(鼠年)"));
    EXPECT_EQ(LunarYearText(59), str("癸亥(猪年)"));
    EXPECT_EQ(LunarYearText(2100 - 1864), str("庚申(猴年)"));
}

// Out-of-range months lose their number but keep the suffix: 13 prints 月, and −1 with leap prints
// 闰月.
TEST(LunarMonthText, NumbersLeapAndOutOfRange)
{
    const struct {
        int month;
        bool leap;
        const char* text;
    } cases[] = {
        {1, false, "一月"},  {4, true, "闰四月"}, {10, false, "十月"}, {11, false, "十一月"},
        {12, true, "闰十二月"}, {13, false, "月"},  {-1, true, "闰月"},
    };
    for (const auto& c : cases) EXPECT_EQ(LunarMonthText(c.month, c.leap), str(c.text)) << c.month;
}

// Only month 1 is renamed, to 正月. Month 0 prints nothing.
TEST(LunarMonthReportText, TheFirstMonthIsZhengyueAndTheRestAsNumbered)
{
    const struct { int month; bool leap; const char* text; const char* why; } cases[] = {
        {1, false, "正月", "a reader says 正月初一, not 一月初一"},
        {1, true, "闰正月", "the rare leap first month"},
        {2, false, "二月", "other months keep their numbers"},
        {11, false, "十一月", "not rewritten to 冬月"},
        {0, false, "", "no date prints nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(LunarMonthReportText(c.month, c.leap), str(c.text)) << c.why;
}

TEST(LunarDayText, EveryDayOfAMonth)
{
    const char* expected[31] = {"",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                                "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                                "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    // Index 0 of the table is empty, so LunarDayText(0) must give an empty text. Days 31 and −3
    // give a null QString.
    for (int day = 0; day <= 30; ++day) EXPECT_EQ(LunarDayText(day), str(expected[day])) << day;
    EXPECT_EQ(LunarDayText(31), QString());
    EXPECT_EQ(LunarDayText(-3), QString());
}

TEST(LunarText, NoDatePrintsNothing)
{
    // 1899 lies before the lunar tables, so SolarToLunar returns a null date, and every text built
    // from its fields must be empty.
    const LunarDate none = SolarToLunar(QDate(1899, 1, 1));
    ASSERT_TRUE(none.isNull());
    EXPECT_EQ(LunarYearText(none.Year - 1864), QString());
    EXPECT_EQ(LunarMonthText(none.Month, none.IsLeap), QString());
    EXPECT_EQ(LunarDayText(none.Day), QString());
}

TEST(YearGanzhi, FirstTwoCharactersOfTheYearText)
{
    // For example, 1984 gives 甲子, the same two characters that LunarYearText(120) starts with.
    EXPECT_EQ(YearGanzhi(1984), str("甲子"));
    EXPECT_EQ(YearGanzhi(1990), str("庚午"));
    EXPECT_EQ(YearGanzhi(2000), str("庚辰"));
}

}  // namespace
