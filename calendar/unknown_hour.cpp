/*
 * Recognises the unknown-hour entry, casts noon charts whose moment carries a null time, and
 * prints hour and birth-time text that falls back to the unknown markers.
 */
#include "unknown_hour.h"

#include "bazi_cast.h"
#include "birth_dates.h"

QString UnknownHourItem() { return QStringLiteral("时辰不详"); }

bool IsUnknownHour(const QString& hourText)
{
    const QString text = hourText.trimmed();
    // Surrounding blanks are ignored, so " unknown " also counts.
    return text == UnknownHourItem() || text == QStringLiteral("unknown");
}

bool IsUnknownHour(const BirthInfo& birth) { return IsUnknownHour(birth.hour); }

BaziChart CastThreePillarChart(const QDate& date, Sex sex, LuckStartMethod method)
{
    BaziChart chart = CastBaziChart(ClockChartMoment(date, QTime(12, 0)), sex, method);
    // Clearing the time after the noon cast is what HasHourPillar tests.
    chart.moment.time = QTime();
    return chart;
}

bool HasHourPillar(const BaziChart& chart) { return !chart.moment.time.isNull(); }

QString UnknownHourText() { return QStringLiteral("不详"); }

QString HourPillarText(const BaziChart& chart) { return HasHourPillar(chart) ? chart.hourPillar.text() : UnknownHourText(); }

QString BirthTimeText(const BirthInfo& birth)
{
    if (IsUnknownHour(birth)) return UnknownHourItem();
    return hourNumberText(birth.hour) + QStringLiteral("点") + birth.minute + QStringLiteral("分");
}
