/*
 * Builds the live true-solar-time hint from a birth row, using the report's place, date and hour
 * readers. It returns an empty text at the first part that cannot be read.
 */
#include "birth_solar_time.h"

#include "calendar/birth_dates.h"
#include "calendar/birth_place.h"
#include "calendar/chart_moment.h"

QString TrueSolarTimeHint(const BirthInfo& birth)
{
    const auto place = BirthLongitudeOf(birth.place, birth.longitude);
    if (!place || !*place) return {};
    const auto dates = readBirthDates(birth);
    if (!dates || !dates->solar.isValid()) return {};
    bool hourOk = false, minuteOk = true;
    const int hour = hourNumberText(birth.hour).toInt(&hourOk);
    // An empty minute counts as 0, so the hint appears as soon as the hour is chosen.
    const int minute = birth.minute.trimmed().isEmpty() ? 0 : birth.minute.trimmed().toInt(&minuteOk);
    const QTime clock(hour, minute);
    if (!hourOk || !minuteOk || !clock.isValid()) return {};
    const ChartMoment moment = TrueSolarChartMoment(dates->solar, clock, **place, birth.earlyZi());
    return QStringLiteral("真太阳时 ") + moment.time.toString(QStringLiteral("HH:mm"));
}
