// What the chart picture of the bazi page shows, as plain values: the four pillars with the ten god
// above each stem, the elements that colour stem and branch, the hidden stems and the nayin below,
// and the luck pillars as a timeline with their start ages and years. The widget only draws this;
// the texts agree with the lines of the bazi report (ten gods by rule, the day stem as 日元, the
// hidden stems of the chart, the report's ages and start years).
#pragma once

#include "bazi_chart.h"

#include <QList>
#include <QString>
#include <array>

// Element indices as in element_strength.h: 木 0, 火 1, 土 2, 金 3, 水 4.
int StemElementIndex(int stem);
// The element of a branch by its main qi: 子亥 水, 寅卯 木, 巳午 火, 申酉 金, 辰戌丑未 土.
int BranchElementIndex(int branch);

struct HiddenStemView {
    QString stem;    // 癸
    int element = 0;
    QString tenGod;  // what it is to the day stem: 正财
};

struct PillarView {
    QString title;   // 年柱 月柱 日柱 时柱
    QString tenGod;  // of the stem; 日元 for the day pillar
    QString stem, branch;
    int stemElement = 0, branchElement = 0;
    QList<HiddenStemView> hidden;  // the order the report prints them
    QString nayin;                 // 海中金
    bool dayMaster = false;        // the day pillar, whose stem is the day master
    bool known = true;             // false: the hour is not known, the column shows 不 / 详
};

struct LuckPillarView {
    QString pillar;  // 丙寅
    int stemElement = 0, branchElement = 0;
    QString tenGod;       // of its stem
    int startAge = 0;     // the age at which it begins, as the report's age line has it
    int startYear = 0;    // the year in which it begins, as the report's 始于 line has it
    bool current = false; // the pillar running in the given year
};

struct BaziChartView {
    std::array<PillarView, 4> pillars;  // year, month, day, hour
    QString dayMaster;                  // 日主 戊土
    int startAge = 1;
    QList<LuckPillarView> luck;  // the nine luck pillars after the month pillar, in order
};

// The view of a cast chart in the given year (for the current luck pillar; none is current before
// the first begins or after the last has run its ten years).
BaziChartView BaziChartViewOf(const BaziChart& chart, int currentYear);

// "甲辰 戊辰 丙午 甲午（日主 丙火）": the four pillars and the day master on one line.
QString PillarsWithDayMaster(const BaziChartView& view);
