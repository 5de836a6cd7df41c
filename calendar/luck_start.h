// When the luck cycles start (起运): the time from the birth to the 节 in the direction of the luck,
// measured between the exact moments (the birth's Beijing instant and the true term), and turned
// into an age by one of the customary rules. All rules rest on the same proportion — the life runs
// 120 times faster than the span — and differ only in how finely the span is counted.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

enum class LuckStartMethod {
    // 三天折一岁，一天折四个月，一个时辰折十天: whole days and whole two-hour 时辰 of the span; what is
    // left below a 时辰 is dropped. The rule of the classical manuals.
    Classic,
    // The same proportion carried down to minutes: 4320 minutes one year, 360 one month, 12 one
    // day, one minute two hours. Seconds are dropped.
    ByMinutes,
    // The span multiplied by 120 on the calendar: the luck starts 120 × span after the birth, and
    // the age is the calendar distance from the birth to that moment.
    Proportional,
};

struct LuckStart {
    QDateTime jie;         // the 节 counted to, Beijing time
    qint64 spanSeconds = 0;  // from the birth to that 节, never negative
    int years = 0, months = 0, days = 0, hours = 0;
    QDateTime begins;      // the moment the first luck pillar takes over, Beijing time
};

// The exact 节 at or before the moment (backward) or the first one after it (forward). The birth
// on the very moment of a 节 counts as after it: backward it is 0 s away.
QDateTime JieMomentFrom(const QDateTime& beijing, bool backward);

LuckStart LuckStartOf(const QDateTime& beijing, bool backward, LuckStartMethod method = LuckStartMethod::Classic);

// "3岁4个月10天", with "2小时" after the days when the method counts hours and there are some.
QString LuckStartAgeText(const LuckStart& start);
// "3岁4个月10天，于2001年5月12日交运".
QString LuckStartText(const LuckStart& start);

// The method named on the command line: classic, minutes or proportional; nothing for another text.
std::optional<LuckStartMethod> LuckStartMethodNamed(const QString& name);
