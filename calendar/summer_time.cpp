/*
 * Parses the embedded summer-time table once, on first use, into rows of year, start day, end day
 * and notice, and answers whether a Chinese clock reading on a date falls in that year's summer
 * time.
 */
#include "summer_time.h"

#include <QString>
#include <QStringList>

namespace {

constexpr char kTableText[] =
#include "summer_time_tsv.inc"
    ;

}  // namespace

const std::vector<SummerTimeYear>& SummerTimeYears()
{
    static const std::vector<SummerTimeYear> rows = [] {
        std::vector<SummerTimeYear> r;
        for (const QString& line : QString::fromUtf8(kTableText).split(u'\n')) {
            const QStringList f = line.split(u'\t');
            // Comment lines and lines without exactly four tab-separated fields are skipped; a row
            // whose start or end does not parse as an ISO date is dropped below.
            if (line.startsWith(u'#') || f.size() != 4) continue;
            const QDate start = QDate::fromString(f[1], Qt::ISODate), end = QDate::fromString(f[2], Qt::ISODate);
            if (start.isValid() && end.isValid()) r.push_back({f[0].toInt(), start, end, f[3]});
        }
        return r;
    }();
    return rows;
}

bool IsSummerClockTime(const QDate& date, const QTime& clockTime)
{
    for (const SummerTimeYear& y : SummerTimeYears()) {
        // Only the first row for the date's year decides; a year with no row is standard time
        // throughout.
        if (y.year != date.year()) continue;
        if (date < y.start || date > y.end) return false;
        // On the start day 02:30 gives false because the skipped hour counts as standard time; on
        // the end day 01:30 gives true because the repeated hour counts as its first, summer-time
        // pass.
        if (date == y.start) return clockTime >= QTime(3, 0);
        if (date == y.end) return clockTime < QTime(2, 0);
        return true;
    }
    return false;
}
