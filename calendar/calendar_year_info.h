// What the calendar window's day annotations read for the solar years 1901 … 2050: the days of the
// solar terms (a compact table, kept equal to solar_terms.h by a test) and the lunar day code, which
// comes from the one lunar calendar of the program (lunar_calendar.h).
#pragma once

#include <QDate>
#include <array>
#include <cstdint>

inline constexpr int kCalendarFirstYear = 1901;
inline constexpr int kCalendarLastYear = 2050;
inline constexpr int kCalendarYearCount = kCalendarLastYear - kCalendarFirstYear + 1;

// 12 bytes per solar year (index (year − 1901) × 12 + month − 1): high nibble h puts the month's
// first solar term on day 15 − h, low nibble l its second term on day 15 + l (Beijing time).
extern const std::array<std::uint8_t, kCalendarYearCount * 12> CalendarTermDays;

// Lunar month × 100 + lunar day of SolarToLunar, negated for a day of a leap month (闰二月初一 is
// −201); 0 for a date outside 1901 … 2050 or an invalid one.
int CalendarLunarCode(const QDate& date);
