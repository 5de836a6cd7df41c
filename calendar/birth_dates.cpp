/*
 * Reads a birth row into its solar date and derives the lunar date, lunar text, zodiac and
 * constellation from it. A lunar entry is converted to solar first, so both kinds of entry fill
 * the same fields. A lunar date that cannot be converted is not an error here: it sets
 * lunarMissing for the caller to act on.
 */
#include "birth_dates.h"

#include "calendar/constellation.h"
#include "calendar/ganzhi.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_text.h"
#include "data/date_text.h"

namespace {

Expected<int, QString> readNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) return unexpected(QStringLiteral("'%1' 不是有效的整数").arg(text.trimmed()));
    return n;
}

}  // namespace

Expected<BirthDates, QString> readBirthDates(const BirthInfo& info)
{
    BirthDates d;
    if (info.isLunar()) {
        const auto y = readNumber(info.year), m = readNumber(info.month), day = readNumber(info.day);
        for (const auto* part : {&y, &m, &day})
            if (!*part) return unexpected(part->error());
        d.solar = LunarToSolar(LunarDate{*y, *m, *day, false});
        // LunarToSolar answers QDate(1, 1, 1) for a lunar date it cannot place. That value becomes
        // a null date so the isValid check below fails.
        if (d.solar == QDate(1, 1, 1)) {
            d.solar = QDate();
            d.lunarMissing = true;
        }
    } else {
        const auto solar = parseDateParts(info.year, info.month, info.day);
        if (!solar) return unexpected(solar.error());
        d.solar = *solar;
    }
    const QString text = dateText(d.solar);
    d.year = text.mid(0, 4);
    d.month = text.mid(5, 2);
    d.day = text.mid(8, 2);

    const LunarDate lunar = d.solar.isValid() ? SolarToLunar(d.solar) : LunarDate{};
    d.lunarYear = lunar.Year;
    d.lunarMonth = lunar.Month;
    d.lunarDay = lunar.Day;
    d.lunarLeap = lunar.IsLeap;
    if (!lunar.isNull()) {
        // Years are counted from 1864 for LunarYearText and AnimalText. An earlier lunar year
        // gives a negative index and leaves the zodiac empty.
        const int cycleIndex = lunar.Year - 1864;
        d.lunarText = LunarYearText(cycleIndex) + LunarMonthReportText(lunar.Month, lunar.IsLeap) + LunarDayText(lunar.Day);
        // The animal of the lunar year's branch, where LunarYearText prints one.
        if (cycleIndex >= 0) d.zodiac = AnimalText(cycleIndex);
    }
    d.constellation = ConstellationOf(d.solar);
    return d;
}

QString hourNumberText(const QString& hourItem)
{
    const QString trimmed = hourItem.trimmed();
    // Keeps what follows the first blank, so "x 23" gives "23". With no blank, indexOf gives -1
    // and the whole trimmed text is kept.
    return trimmed.mid(trimmed.indexOf(u' ') + 1).trimmed();
}
