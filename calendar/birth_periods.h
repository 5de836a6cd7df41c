// From a chart back to the birth moments that give it: every period of Beijing clock time (no
// birthplace) whose moments cast the given year, month and day pillars, and the hour pillar when one
// is given. The month and year come from the 节 of the solar-term table JQ, the day and hour from the
// clock, by the same rules as CastBaziChart, under either school of the 子 hour.
#pragma once

#include "pillar.h"

#include "data/expected.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

struct ChartPillars {
    Pillar year, month, day;
    std::optional<Pillar> hour;  // none: any hour of the day
};

// One stretch of time that gives the chart: from `start` up to, not including, `end` (Beijing time).
struct BirthPeriod {
    QDateTime start, end;
};

// Why no moment can give the pillars, whatever the years: the month stem does not follow from the
// year stem (甲 and 己 years open with 丙寅, …), or the hour stem from the day stem. Empty when
// they can.
QString ChartPillarsFault(const ChartPillars& pillars);

// The periods within the pillar years firstYear … lastYear (a pillar year runs from its 立春 to
// the next), in time order. Nothing when ChartPillarsFault speaks or the table lacks the terms; throws
// DbError when the table cannot be read.
std::vector<BirthPeriod> BirthPeriodsOf(const ChartPillars& pillars, int firstYear, int lastYear, bool earlyZi);

// "甲子 丙寅 戊辰 [庚申]" read from three or four texts; the error names the text that is no pillar.
Expected<ChartPillars, QString> ChartPillarsOfTexts(const QStringList& texts);
