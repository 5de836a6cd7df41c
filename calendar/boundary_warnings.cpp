/*
 * Finds the boundaries near a chart's birth moment that would change its pillars: the 节 that
 * changes the month (and at 立春 also the year), and the clock boundaries between double hours. For
 * each one, it recasts the chart a minute across the boundary so the warning can print both
 * charts. jieWarning and hourWarning give at most one warning each, and BoundaryWarningsOf puts
 * them in time order.
 */
#include "boundary_warnings.h"

#include "bazi_cast.h"
#include "beijing_time.h"
#include "ganzhi.h"
#include "jie_lookup.h"
#include "pillar_rules.h"
#include "solar_term_names.h"
#include "unknown_hour.h"

#include <QTimeZone>
#include <algorithm>

namespace {

// How far across a boundary the other chart is cast: a minute, the finest step of a birth time.
constexpr qint64 kAcrossSeconds = 60;

// The chart's birth moment moved by `seconds`: its instant and the clock its day and hour are cast on.
ChartMoment shifted(const ChartMoment& m, qint64 seconds)
{
    ChartMoment s = m;
    s.beijing = m.beijing.addSecs(seconds);
    // A chart of three pillars was cast at noon and keeps no time of day.
    const QTime time = m.time.isNull() ? QTime(12, 0) : m.time;
    // The clock is built as UTC so adding seconds is plain arithmetic with no zone offset.
    // Crossing midnight moves the date: 23:59 plus 120 s gives 00:01 of the next day.
    const QDateTime clock = QDateTime(m.date, time, Qt::UTC).addSecs(seconds);
    s.date = clock.date();
    s.time = clock.time();
    return s;
}

// The chart cast just across a boundary `secondsAfter` away from the birth.
BaziChart acrossBoundary(const BaziChart& chart, qint64 secondsAfter)
{
    // The shift goes one minute past the boundary, on the boundary's side of the birth. A boundary
    // 300 s after the birth gives 360 s; one 300 s before gives -360 s.
    const qint64 step = secondsAfter > 0 ? secondsAfter + kAcrossSeconds : secondsAfter - kAcrossSeconds;
    BaziChart other = CastBaziChart(shifted(chart.moment, step), chart.sex);
    // A three-pillar original keeps its recast moment without a time of day, as the original had.
    if (!HasHourPillar(chart)) other.moment.time = QTime();
    return other;
}

std::optional<BoundaryWarning> jieWarning(const BaziChart& chart)
{
    const QDateTime birth = chart.moment.beijing.toTimeZone(BeijingTimeZone());
    // A three-pillar chart stands for its whole date: any 节 of that day is near.
    const QDateTime latest = HasHourPillar(chart) ? birth.addSecs(kBoundaryWindowSeconds)
                                                  : BeijingMoment(birth.date(), QTime(23, 59, 59));
    // Searching back from the end of the window finds the nearest 节 after the birth within the
    // window, or else the last one before the birth.
    const std::optional<JieMoment> jie = LatestJieAtOrBefore(latest);
    if (!jie) return std::nullopt;
    const qint64 after = birth.secsTo(jie->moment);
    const bool near = HasHourPillar(chart) ? std::abs(after) <= kBoundaryWindowSeconds : jie->moment.date() == birth.date();
    if (!near) return std::nullopt;
    return BoundaryWarning{BoundaryKind::Jie, jie->name, jie->moment, after, acrossBoundary(chart, after)};
}

QString hourBoundaryName(int hour)
{
    const int before = HourBranchOf(hour - 1);  // the double hour that ends at `hour`
    return BranchText(before) + QStringLiteral("时与") + BranchText((before + 1) % kBranchCount) + QStringLiteral("时之交");
}

std::optional<BoundaryWarning> hourWarning(const BaziChart& chart)
{
    if (!HasHourPillar(chart)) return std::nullopt;
    // This is the chart's own clock. Building it as UTC makes secsTo count plain clock seconds.
    const QDateTime clock(chart.moment.date, chart.moment.time, Qt::UTC);
    // The boundaries of the day before, this day and the next that lie within reach.
    for (int dayStep = -1; dayStep <= 1; ++dayStep) {
        const QDate date = chart.moment.date.addDays(dayStep);
        for (int hour = 0; hour < 24; ++hour) {
            // Double hours change at odd hours. Midnight counts as a boundary only when earlyZi is
            // off, because then it changes the day pillar.
            const bool midnight = hour == 0 && !chart.moment.earlyZi;
            if (hour % 2 == 0 && !midnight) continue;
            const QDateTime boundary(date, QTime(hour, 0), Qt::UTC);
            const qint64 after = clock.secsTo(boundary);
            if (std::abs(after) > kBoundaryWindowSeconds) continue;
            const QString name = midnight ? QStringLiteral("子夜") : hourBoundaryName(hour);
            // The scan runs forward in time, so the first boundary found within the window is the
            // earliest one.
            return BoundaryWarning{midnight ? BoundaryKind::Midnight : BoundaryKind::Hour, name,
                                   QDateTime(date, QTime(hour, 0)), after, acrossBoundary(chart, after)};
        }
    }
    return std::nullopt;
}

QString minutesText(qint64 seconds)
{
    // Counts whole minutes, rounded down: 59 s gives 不到1分钟, and 150 s gives 2分钟.
    const qint64 minutes = std::abs(seconds) / 60;
    return minutes == 0 ? QStringLiteral("不到1分钟") : QString::number(minutes) + QStringLiteral("分钟");
}

// What the boundary changes.
QString changesText(const BoundaryWarning& w, bool earlyZi)
{
    switch (w.kind) {
    case BoundaryKind::Jie:
        // SolarTermName(2) is the 立春 that opens 寅, and with it the new pillar year.
        return w.name + (w.name == SolarTermName(2) ? QStringLiteral("换年柱、月柱") : QStringLiteral("换月柱"));
    case BoundaryKind::Hour:
        // Under early 子, 23:00 starts the next day's 子 hour, so the day pillar changes as well.
        return w.boundary.time().hour() == 23 && earlyZi ? QStringLiteral("早子时于此换时柱、日柱")
                                                         : QStringLiteral("时柱以此为界");
    case BoundaryKind::Midnight:
        return QStringLiteral("晚子时于子夜换日柱");
    }
    return {};
}

}  // namespace

std::vector<BoundaryWarning> BoundaryWarningsOf(const BaziChart& chart)
{
    std::vector<BoundaryWarning> warnings;
    for (auto warning : {jieWarning(chart), hourWarning(chart)})
        if (warning) warnings.push_back(*warning);
    // Ascending secondsAfter is time order, so a boundary before the birth comes first.
    std::sort(warnings.begin(), warnings.end(),
              [](const BoundaryWarning& a, const BoundaryWarning& b) { return a.secondsAfter < b.secondsAfter; });
    return warnings;
}

QString ChartPillarsText(const BaziChart& c)
{
    return c.yearPillar.text() + u' ' + c.monthPillar.text() + u' ' + c.dayPillar.text() + u' ' + HourPillarText(c);
}

QString BoundaryWarningLine(const BoundaryWarning& w)
{
    // A positive secondsAfter means the boundary lies after the birth. The birth is then 之前, and
    // the other chart is for a birth 其后.
    const bool before = w.secondsAfter > 0;
    const QString side = before ? QStringLiteral("之前") : QStringLiteral("之后");
    const QString other = QStringLiteral("；若生于") + (before ? QStringLiteral("其后") : QStringLiteral("其前"))
                          + QStringLiteral("，八字为：") + ChartPillarsText(w.other);
    // A three-pillar chart cannot tell which side of its day's 节 the birth falls on. The line
    // therefore gives only that 节's time, taken from MomentText with the first eleven characters
    // dropped, together with the other chart.
    if (w.kind == BoundaryKind::Jie && !HasHourPillar(w.other))
        return QStringLiteral("临界提醒：本日") + MomentText(w.boundary).mid(11) + QStringLiteral("交") + w.name
               + QStringLiteral("，") + changesText(w, false) + QStringLiteral("，时辰不详则难定；若生于")
               + (before ? QStringLiteral("交节之后") : QStringLiteral("交节之前")) + QStringLiteral("，八字为：")
               + ChartPillarsText(w.other);
    const QString when = w.kind == BoundaryKind::Jie ? MomentText(w.boundary) : w.boundary.toString(QStringLiteral("HH:mm"));
    // Hour and midnight boundaries are read on the chart's clock, labelled true solar time when a
    // place was given. A 节 is a Beijing moment.
    const QString clock = w.kind != BoundaryKind::Jie && w.other.moment.place ? QStringLiteral("出生时刻（真太阳时）")
                                                                             : QStringLiteral("出生时刻");
    return QStringLiteral("临界提醒：") + clock + QStringLiteral("在") + w.name + u'（' + when + u'）' + side
           + minutesText(w.secondsAfter) + QStringLiteral("，") + changesText(w, w.other.moment.earlyZi) + other;
}

QStringList BoundaryWarningLines(const BaziChart& chart)
{
    QStringList lines;
    for (const BoundaryWarning& w : BoundaryWarningsOf(chart)) lines << BoundaryWarningLine(w);
    return lines;
}
