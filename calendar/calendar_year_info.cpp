#include "calendar_year_info.h"

#include "lunar_calendar.h"

int CalendarLunarCode(const QDate& date)
{
    if (!date.isValid() || date.year() < kCalendarFirstYear || date.year() > kCalendarLastYear) return 0;
    const LunarDate l = SolarToLunar(date);
    const int code = l.Month * 100 + l.Day;
    return l.IsLeap ? -code : code;
}

