#include "birth_periods.h"

#include "beijing_time.h"
#include "pillar_rules.h"
#include "solar_term_names.h"

#include "data/query.h"

#include <algorithm>
#include <array>

namespace {

// The term (its number within the calendar year, and that year) that opens month branch b of the
// pillar year Y: 立春 of Y opens 寅, … 大雪 of Y opens 子, and 小寒 of Y + 1 opens 丑.
struct TermOfYear {
    int year, index;
};

TermOfYear openingTerm(int pillarYear, int monthBranch)
{
    if (monthBranch == 1) return {pillarYear + 1, 0};
    if (monthBranch == 0) return {pillarYear, 22};
    return {pillarYear, 2 * monthBranch - 2};
}

TermOfYear nextJie(TermOfYear t) { return t.index == 22 ? TermOfYear{t.year + 1, 0} : TermOfYear{t.year, t.index + 2}; }

// A reported failure: an unreadable table throws DbError, so that an empty list always means that no
// moment gives the chart. A year the table lacks gives nothing.
std::optional<QDateTime> termMoment(TermOfYear t)
{
    Query q(Db::Tgcode);
    q.open(QStringLiteral("select SJ from JQ where YearA = ? and JQ = ?"), t.year, SolarTermName(t.index));
    if (q.isEmpty()) return std::nullopt;
    const QDateTime moment = MomentFromText(q.field(0).asText());
    return moment.isValid() ? std::optional<QDateTime>(moment) : std::nullopt;
}

// The clock slots of one calendar day, each with the hour the pillars are cast on: 子 0:00, 丑 1:00,
// … 亥 21:00, and the 子 hour that opens at 23:00.
struct Slot {
    int startHour, endHour;
};
constexpr std::array<Slot, 13> kSlots = {{{0, 1}, {1, 3}, {3, 5}, {5, 7}, {7, 9}, {9, 11}, {11, 13},
                                           {13, 15}, {15, 17}, {17, 19}, {19, 21}, {21, 23}, {23, 24}}};

// The day and hour pillars of a moment in the slot starting at `hour` of `date`, as CastBaziChart
// casts them.
std::pair<Pillar, Pillar> dayAndHour(const QDate& date, int hour, bool earlyZi)
{
    const bool nextDaysZi = hour == 23;
    const Pillar nextDay = Pillar::ofNumber(DaySexagenary(date.addDays(1)));
    const Pillar day = nextDaysZi && earlyZi ? nextDay : Pillar::ofNumber(DaySexagenary(date));
    const int branch = HourBranchOf(hour);
    return {day, Pillar::of(HourStemFor((nextDaysZi ? nextDay : day).stem(), branch), branch)};
}

// Adds [start, end) to the list, joined to the last period when they touch.
void addPeriod(std::vector<BirthPeriod>& periods, const QDateTime& start, const QDateTime& end)
{
    if (start >= end) return;
    if (!periods.empty() && periods.back().end == start) {
        periods.back().end = end;
        return;
    }
    periods.push_back({start, end});
}

// The periods of one month [monthStart, monthEnd) that give the day and hour pillars.
void addMonthPeriods(std::vector<BirthPeriod>& periods, const ChartPillars& p, const QDateTime& monthStart,
                     const QDateTime& monthEnd, bool earlyZi)
{
    for (QDate date = monthStart.date(); date <= monthEnd.date(); date = date.addDays(1)) {
        for (const Slot& slot : kSlots) {
            const auto [day, hour] = dayAndHour(date, slot.startHour, earlyZi);
            if (day != p.day || (p.hour && hour != *p.hour)) continue;
            const QDateTime start = BeijingMoment(date, QTime(slot.startHour, 0));
            const QDateTime end = slot.endHour == 24 ? BeijingMoment(date.addDays(1), QTime(0, 0))
                                                     : BeijingMoment(date, QTime(slot.endHour, 0));
            addPeriod(periods, std::max(start, monthStart), std::min(end, monthEnd));
        }
    }
}

}  // namespace

QString ChartPillarsFault(const ChartPillars& p)
{
    const Pillar month = Pillar::of(MonthStemFor(p.year.stem(), p.month.branch()), p.month.branch());
    if (month != p.month)
        return QStringLiteral("%1年的%2月是%3，不是%4").arg(p.year.stemText(), p.month.branchText(), month.text(), p.month.text());
    if (p.hour) {
        // The 子 hour that opens at 23:00 takes the next day's stem under the late school, so either
        // stem can stand beside the day; every other hour takes the day's own.
        const Pillar hour = Pillar::of(HourStemFor(p.day.stem(), p.hour->branch()), p.hour->branch());
        const Pillar lateZi = Pillar::of(HourStemFor(p.day.next().stem(), 0), 0);
        if (hour != *p.hour && !(p.hour->branch() == 0 && *p.hour == lateZi))
            return QStringLiteral("%1日的%2时是%3，不是%4").arg(p.day.stemText(), p.hour->branchText(), hour.text(), p.hour->text());
    }
    return {};
}

std::vector<BirthPeriod> BirthPeriodsOf(const ChartPillars& p, int firstYear, int lastYear, bool earlyZi)
{
    std::vector<BirthPeriod> periods;
    if (!ChartPillarsFault(p).isEmpty()) return periods;
    for (int year = firstYear; year <= lastYear; ++year) {
        if (Pillar::ofNumber(YearSexagenary(year)) != p.year) continue;
        const TermOfYear opening = openingTerm(year, p.month.branch());
        const auto start = termMoment(opening), end = termMoment(nextJie(opening));
        if (!start || !end) continue;
        addMonthPeriods(periods, p, *start, *end, earlyZi);
    }
    return periods;
}

Expected<ChartPillars, QString> ChartPillarsOfTexts(const QStringList& texts)
{
    if (texts.size() != 3 && texts.size() != 4) return unexpected(QStringLiteral("请给出年、月、日三柱，时柱可省"));
    std::vector<Pillar> pillars;
    for (const QString& text : texts) {
        const QString t = text.trimmed();
        const int stem = t.size() == 2 ? StemIndex(t.left(1)) : -1;
        const int branch = t.size() == 2 ? BranchIndex(t.mid(1)) : -1;
        // Stem and branch of one pillar are both yang or both yin; 甲丑 is no pillar.
        if (stem < 0 || branch < 0 || stem % 2 != branch % 2) return unexpected(QStringLiteral("“%1”不是干支").arg(t));
        pillars.push_back(Pillar::of(stem, branch));
    }
    ChartPillars p{pillars[0], pillars[1], pillars[2], std::nullopt};
    if (pillars.size() == 4) p.hour = pillars[3];
    return p;
}
