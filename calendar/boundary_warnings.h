// Warnings that a birth lies close to a boundary of its chart, with the chart of the other side.
//
// A birth time is seldom known to the minute. Within 15 minutes of a boundary the chart may as well
// be the other one, so the reports say which boundary is near and show that chart's pillars:
//   - a 节 of the solar-term table, which opens the month (and, 立春, the year): compared on the
//     birth's instant in Beijing time, as the month and year pillars are cast;
//   - an hour boundary (1:00, 3:00, … 23:00) on the clock the hour pillar is cast on, the true solar
//     time when a birthplace is given; under the late school of the 子 hour also midnight, where the
//     day pillar changes while the 子 hour goes on.
// A chart of three pillars (unknown_hour.h) has no hour to be near; it is warned when a 节 falls on
// its date, because its month then depends on the hour.
#pragma once

#include "bazi_chart.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

inline constexpr int kBoundaryWindowSeconds = 15 * 60;

enum class BoundaryKind {
    Jie,       // a 节: month, and year at 立春
    Hour,      // between two double hours
    Midnight,  // the late school's change of day within the 子 hour
};

struct BoundaryWarning {
    BoundaryKind kind;
    QString name;          // 立春; 午时与未时之交; 子夜
    QDateTime boundary;    // the 节 in Beijing time; an hour boundary on the chart's clock (no zone)
    qint64 secondsAfter;   // from the birth to the boundary: > 0 the birth comes before it
    BaziChart other;       // the chart one minute across the boundary
};

// The boundaries within 15 minutes of the chart's birth (a 节 on the date of a three-pillar
// chart), in time order; empty when none is.
std::vector<BoundaryWarning> BoundaryWarningsOf(const BaziChart& chart);

// One line of a warning:
// "临界提醒：出生时刻在立春（1984-02-04 23:19:00）之前7分钟，立春换年柱、月柱；若生于其后，八字为：甲子 丙寅 戊辰 癸亥"
QString BoundaryWarningLine(const BoundaryWarning& warning);

// The lines of all warnings of the chart.
QStringList BoundaryWarningLines(const BaziChart& chart);

// "甲子 丙寅 戊辰 庚申", the hour as UnknownHourText() in a chart of three pillars.
QString ChartPillarsText(const BaziChart& chart);
