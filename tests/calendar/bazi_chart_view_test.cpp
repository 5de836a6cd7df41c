// The chart picture's values agree with the bazi report's lines, and the current luck pillar is the
// one running in the given year.
#include "calendar/bazi_cast.h"
#include "calendar/bazi_chart_view.h"
#include "calendar/bazi_report.h"
#include "calendar/missing_elements.h"
#include "calendar/unknown_hour.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

BirthInfo birth(const char* year, const char* month, const char* day, const char* hour, const char* sex)
{
    BirthInfo b;
    b.year = str(year);
    b.month = str(month);
    b.day = str(day);
    b.hour = str(hour);
    b.minute = QStringLiteral("30");
    b.sex = str(sex);
    return b;
}

// The report line that starts with label, split at its blanks, label removed.
QStringList reportCells(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines)
        if (line.startsWith(label)) return line.mid(label.size()).split(u' ', Qt::SkipEmptyParts);
    return {};
}

}  // namespace

TEST(BaziChartView, AgreesWithTheReportLines)
{
    BuiltDbs dbs;
    const struct { BirthInfo birth; const char* why; } cases[] = {
        {birth("1984", "2", "4", "午 12", "男"), "a 节 day, luck forwards"},
        {birth("1990", "7", "15", "辰 8", "女"), "a yang year for a girl: luck backwards"},
        {birth("2023", "12", "31", "子 23", "男"), "the late 子 hour"},
    };
    for (const auto& c : cases) {
        const Report report = buildBaziReport({str("王"), str("明"), c.birth}, QDate(2026, 6, 1));
        ASSERT_TRUE(report.complete()) << c.why;
        const BaziChartView view = BaziChartViewOf(CastBirthChart(c.birth).value(), 2026);
        QStringList gods, pillars, nayins;
        for (const PillarView& p : view.pillars) {
            gods << p.tenGod;
            pillars << p.stem + p.branch;
            nayins << p.nayin;
        }
        EXPECT_EQ(gods, reportCells(report.lines, str("十神："))) << c.why;
        EXPECT_EQ(pillars, reportCells(report.lines, str("八字："))) << c.why;
        EXPECT_EQ(nayins, reportCells(report.lines, str("纳音："))) << c.why;
        EXPECT_TRUE(view.pillars[2].dayMaster && !view.pillars[0].dayMaster) << c.why;
        EXPECT_TRUE(view.dayMaster.startsWith(str("日主 ") + view.pillars[2].stem)) << c.why;

        // The report's 大运 line holds the month pillar first; the timeline the nine after it, ten
        // years each from the start age, in the years after the birth year.
        const QStringList luck = reportCells(report.lines, str("大运："));
        ASSERT_EQ(view.luck.size(), 9) << c.why;
        ASSERT_EQ(luck.size(), 10) << c.why;
        const BaziChart chart = CastBirthChart(c.birth).value();
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(view.luck[k].pillar, luck[k + 1]) << c.why << k;
            EXPECT_EQ(view.luck[k].startAge, chart.StartAge + 10 * k) << c.why << k;
            EXPECT_EQ(view.luck[k].startYear, c.birth.year.toInt() + view.luck[k].startAge) << c.why << k;
        }
    }
}

TEST(BaziChartView, ColoursStemsAndBranchesByTheirElements)
{
    const struct { int index; int stemElement; int branchElement; } cases[] = {
        {0, 0, 4},   // 甲 木, 子 水
        {1, 0, 2},   // 乙 木, 丑 土
        {2, 1, 0},   // 丙 火, 寅 木
        {5, 2, 1},   // 己 土, 巳 火
        {6, 3, 1},   // 庚 金, 午 火
        {9, 4, 3},   // 癸 水, 酉 金
        {11, 0, 4},  // 亥 水; as a stem index 11 wraps to 乙 木
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StemElementIndex(c.index), c.stemElement) << c.index;
        EXPECT_EQ(BranchElementIndex(c.index), c.branchElement) << c.index;
    }
}

TEST(BaziChartView, MarksTheLuckPillarOfTheGivenYearOnly)
{
    const BaziChart chart = CastBaziChart(1984, 2, 4, 12, 0, Sex::Male).value();
    const int first = BaziChartViewOf(chart, 2000).luck.front().startYear;
    const struct { int year; int current; const char* why; } cases[] = {
        {first - 1, -1, "before the first luck pillar begins"},
        {first, 0, "the year the first begins"},
        {first + 9, 0, "its tenth year"},
        {first + 10, 1, "the second begins"},
        {first + 89, 8, "the last year of the ninth"},
        {first + 90, -1, "all have run"},
    };
    for (const auto& c : cases) {
        const BaziChartView view = BaziChartViewOf(chart, c.year);
        int current = -1, marked = 0;
        for (int k = 0; k < view.luck.size(); ++k)
            if (view.luck[k].current) current = k, ++marked;
        EXPECT_EQ(current, c.current) << c.why;
        EXPECT_LE(marked, 1) << c.why;
    }
}

TEST(BaziChartView, AnUnknownHourLeavesTheHourColumnEmpty)
{
    BuiltDbs dbs;
    const BaziChartView view = BaziChartViewOf(CastThreePillarChart(QDate(2000, 6, 21), Sex::Male), 2026);
    const PillarView& hour = view.pillars[3];
    EXPECT_FALSE(hour.known);
    EXPECT_EQ(hour.stem + hour.branch, str("不详")) << "not the noon the three pillars were cast at";
    EXPECT_TRUE(hour.hidden.isEmpty() && hour.nayin.isEmpty() && hour.tenGod.isEmpty());
    EXPECT_TRUE(view.pillars[2].known) << "the day column stays";
}
