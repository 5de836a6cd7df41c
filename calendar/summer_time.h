// China's summer time of 1986–1991 (夏时制), from the committed table db/calendar/summer_time.tsv:
// each year the clocks went from 02:00 to 03:00 standard time on the first day and from 02:00
// summer time back to 01:00 on the last.
#pragma once

#include <QDate>
#include <QTime>
#include <vector>

struct SummerTimeYear {
    int year = 0;
    QDate start, end;
    QString notice;  // the notice that set the dates
};

// The rows of the table, in year order.
const std::vector<SummerTimeYear>& SummerTimeYears();

// Whether a clock reading in China was summer time. The hour the change skipped (02:00–02:59 on
// the first day) reads as standard time, and the hour that came twice on the last day (01:00–01:59)
// as its first pass, still summer time.
bool IsSummerClockTime(const QDate& date, const QTime& clockTime);
