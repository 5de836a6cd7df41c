// Charts of three pillars, for a birth whose hour is not known ("时辰不详").
//
// Such a chart is cast at noon of the birth date on the clock as entered (a birthplace would only
// move the hour), and its moment carries no time of day: moment.time is a null QTime. The year,
// month and day pillars are those of the date; the hour pillar, its hidden stems, the minor luck and
// the bone weight, which all come from the hour, are left out where the chart is shown, and the start
// of the luck is that of noon. A 节 that falls on the date itself leaves the month open; the boundary
// warnings say so.
#pragma once

#include "bazi_chart.h"

#include "data/birth_info.h"

#include <QDate>
#include <QString>

// "时辰不详": the hour box's item, and what a report prints for the birth time.
QString UnknownHourItem();

// The hour box holds UnknownHourItem() (or the command line's "unknown").
bool IsUnknownHour(const QString& hourText);
bool IsUnknownHour(const BirthInfo& birth);

// The chart of three pillars of a solar birth date.
BaziChart CastThreePillarChart(const QDate& date, Sex sex, LuckStartMethod method = LuckStartMethod::Classic);

// Whether the chart has an hour pillar; false for CastThreePillarChart.
bool HasHourPillar(const BaziChart& chart);

// "不详": what stands where the hour pillar, or anything read from it, would.
QString UnknownHourText();

// The hour pillar's text, or UnknownHourText().
QString HourPillarText(const BaziChart& chart);

// The birth time as the reports print it: "12点0分", or "时辰不详".
QString BirthTimeText(const BirthInfo& birth);
