#include "luck_start.h"

#include "solar_terms.h"

#include <cmath>

namespace {

constexpr qint64 kSecondsPerDay = 86400;
constexpr qint64 kSecondsPerShichen = 7200;
constexpr int kLifeRatio = 120;  // one day of the span is 120 days (four months) of life

// 节 number g counts the month-opening terms from 小寒 of year 0: g = 12 × year + k is term 2k of
// that year.
QDateTime jieMoment(int g)
{
    const int year = g >= 0 ? g / 12 : (g - 11) / 12;
    return AstronomicalTermMoment(year, 2 * (g - 12 * year));
}

// Years, months and days of the classical 360-day reckoning (12 months of 30 days).
void splitTraditionalDays(LuckStart& s, qint64 days)
{
    s.years = int(days / 360);
    s.months = int(days % 360 / 30);
    s.days = int(days % 30);
}

// The whole calendar years, months, days and hours from one moment to a later one.
void splitCalendarDistance(LuckStart& s, const QDateTime& from, const QDateTime& to)
{
    s.years = 0;
    while (from.addYears(s.years + 1) <= to) ++s.years;
    s.months = 0;
    while (from.addYears(s.years).addMonths(s.months + 1) <= to) ++s.months;
    const QDateTime monthStart = from.addYears(s.years).addMonths(s.months);
    const qint64 rest = monthStart.secsTo(to);
    s.days = int(rest / kSecondsPerDay);
    s.hours = int(rest % kSecondsPerDay / 3600);
}

}  // namespace

QDateTime JieMomentFrom(const QDateTime& beijing, bool backward)
{
    // 小寒 falls near 6 January and the 节 follow every 30.4 days; the guess is at most one off.
    const QDate d = beijing.date();
    int g = 12 * d.year() + int(std::floor((d.dayOfYear() - 6) / 30.44));
    while (jieMoment(g) > beijing) --g;
    while (jieMoment(g + 1) <= beijing) ++g;
    return jieMoment(backward ? g : g + 1);
}

LuckStart LuckStartOf(const QDateTime& beijing, bool backward, LuckStartMethod method)
{
    LuckStart s;
    s.jie = JieMomentFrom(beijing, backward);
    s.spanSeconds = std::abs(beijing.secsTo(s.jie));
    switch (method) {
    case LuckStartMethod::Classic: {
        const qint64 days = s.spanSeconds / kSecondsPerDay;
        const qint64 shichen = s.spanSeconds % kSecondsPerDay / kSecondsPerShichen;
        splitTraditionalDays(s, days * kLifeRatio + shichen * 10);
        break;
    }
    case LuckStartMethod::ByMinutes: {
        const qint64 minutes = s.spanSeconds / 60;
        splitTraditionalDays(s, minutes / 12);
        s.hours = int(minutes % 12 * 2);
        break;
    }
    case LuckStartMethod::Proportional:
        s.begins = beijing.addSecs(s.spanSeconds * kLifeRatio);
        splitCalendarDistance(s, beijing, s.begins);
        return s;
    }
    s.begins = beijing.addYears(s.years).addMonths(s.months).addDays(s.days).addSecs(s.hours * 3600LL);
    return s;
}

QString LuckStartAgeText(const LuckStart& s)
{
    QString text = QStringLiteral("%1岁%2个月%3天").arg(s.years).arg(s.months).arg(s.days);
    if (s.hours > 0) text += QStringLiteral("%1小时").arg(s.hours);
    return text;
}

QString LuckStartText(const LuckStart& s)
{
    const QDate d = s.begins.date();
    return LuckStartAgeText(s) + QStringLiteral("，于%1年%2月%3日交运").arg(d.year()).arg(d.month()).arg(d.day());
}

std::optional<LuckStartMethod> LuckStartMethodNamed(const QString& name)
{
    const QString n = name.trimmed();
    if (n == u"classic") return LuckStartMethod::Classic;
    if (n == u"minutes") return LuckStartMethod::ByMinutes;
    if (n == u"proportional") return LuckStartMethod::Proportional;
    return std::nullopt;
}
