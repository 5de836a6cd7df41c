#include "delta_t.h"

#include <erfa.h>
#include <erfam.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

constexpr char kTableText[] =
#include "delta_t_tsv.inc"
    ;

struct Observation {
    double year, deltaT;
};

// The rows of delta_t.tsv, in year order.
const std::vector<Observation>& observations()
{
    static const std::vector<Observation> rows = [] {
        std::vector<Observation> r;
        for (const QString& line : QString::fromUtf8(kTableText).split(u'\n')) {
            const QStringList f = line.split(u'\t');
            bool yearOk = false, valueOk = false;
            if (f.size() != 2 || line.startsWith(u'#')) continue;
            const double year = f[0].toDouble(&yearOk), value = f[1].toDouble(&valueOk);
            if (yearOk && valueOk) r.push_back({year, value});
        }
        return r;
    }();
    return rows;
}

}  // namespace

double DeltaTSeconds(double y)
{
    const std::vector<Observation>& t = observations();
    if (t.empty() || y < t.front().year) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y >= t.back().year) return t.back().deltaT;
    const auto after = std::upper_bound(t.begin(), t.end(), y, [](double v, const Observation& o) { return v < o.year; });
    const Observation& a = *(after - 1);
    const Observation& b = *after;
    return a.deltaT + (b.deltaT - a.deltaT) * (y - a.year) / (b.year - a.year);
}

double TtMinusCivilSeconds(const QDate& utcDay)
{
    static const QDate kUtcWithLeapSeconds(1972, 1, 1);
    if (utcDay < kUtcWithLeapSeconds) return DeltaTSeconds(utcDay.year() + (utcDay.dayOfYear() - 0.5) / utcDay.daysInYear());
    double taiMinusUtc = 0;
    // A status of 1 only says the date lies past the library's release; the value is the last one.
    eraDat(utcDay.year(), utcDay.month(), utcDay.day(), 0.0, &taiMinusUtc);
    return ERFA_TTMTAI + taiMinusUtc;
}
