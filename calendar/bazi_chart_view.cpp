/*
 * Turns a cast BaziChart into display values. pillarView fills one column from a pillar, its
 * hidden stems and the day stem. BaziChartViewOf builds the four columns, blanks the hour column
 * of a chart without an hour, and lists the luck pillars after the month pillar with their ages,
 * start years and current flag. PillarsWithDayMaster reads the finished view back into one line.
 */
#include "bazi_chart_view.h"

#include "element_strength.h"
#include "nayin.h"
#include "ten_gods.h"
#include "unknown_hour.h"

#include <QStringList>

namespace {

// Each luck pillar runs this many years; both the start ages and the current-year test step by it.
constexpr int kLuckYears = 10;
// Branch elements by main qi, 子 … 亥, as element indices.
constexpr std::array<int, kBranchCount> kBranchElement = {4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2, 4};

// isDay marks the day column, whose stem shows 日元 instead of a ten god of the day stem against
// itself.
PillarView pillarView(const QString& title, Pillar p, const HiddenStems& hidden, int dayStem, bool isDay)
{
    PillarView v;
    v.title = title;
    v.tenGod = isDay ? QStringLiteral("日元") : TenGodByRule(dayStem, p.stem());
    v.stem = p.stemText();
    v.branch = p.branchText();
    v.stemElement = StemElementIndex(p.stem());
    v.branchElement = BranchElementIndex(p.branch());
    for (int i = 0; i < hidden.count(); ++i)
        v.hidden << HiddenStemView{hidden.stemText(i), StemElementIndex(hidden.stem(i)), TenGodByRule(dayStem, hidden.stem(i))};
    v.nayin = NayinName(SexagenaryNumber(p.stem(), p.branch()));
    v.dayMaster = isDay;
    return v;
}

}  // namespace

int StemElementIndex(int stem)
{
    // Example: 丙 (2) gives 1, 火. wrapIndex first brings any stem number into 0 … 9.
    return wrapIndex(stem, kStemCount) / 2;  // 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水
}

int BranchElementIndex(int branch)
{
    return kBranchElement[size_t(wrapIndex(branch, kBranchCount))];
}

BaziChartView BaziChartViewOf(const BaziChart& chart, int currentYear)
{
    const int dayStem = chart.dayPillar.stem();
    BaziChartView view;
    view.pillars = {pillarView(QStringLiteral("年柱"), chart.yearPillar, chart.HiddenYear, dayStem, false),
                    pillarView(QStringLiteral("月柱"), chart.monthPillar, chart.HiddenMonth, dayStem, false),
                    pillarView(QStringLiteral("日柱"), chart.dayPillar, chart.HiddenDay, dayStem, true),
                    pillarView(QStringLiteral("时柱"), chart.hourPillar, chart.HiddenHour, dayStem, false)};
    if (!HasHourPillar(chart)) {
        // A chart of three pillars: the hour column stands empty rather than show the noon it was cast at.
        PillarView& hour = view.pillars[3];
        hour.tenGod.clear();
        hour.stem = QStringLiteral("不");
        hour.branch = QStringLiteral("详");
        hour.hidden.clear();
        hour.nayin.clear();
        hour.known = false;
    }
    view.dayMaster = QStringLiteral("日主 ") + chart.dayPillar.stemText() + ElementName(StemElementIndex(dayStem));
    view.startAge = chart.StartAge;
    // Starting at 1 skips LuckPillars[0], the month pillar already shown as a column, which leaves
    // nine entries.
    for (size_t k = 1; k < chart.LuckPillars.size(); ++k) {
        const Pillar p = chart.LuckPillars[k];
        LuckPillarView luck;
        luck.pillar = p.text();
        luck.stemElement = StemElementIndex(p.stem());
        luck.branchElement = BranchElementIndex(p.branch());
        luck.tenGod = TenGodByRule(dayStem, p.stem());
        // Example: StartAge 3 and birth year 1990 give entry k 2 age 13 and year 2003, current for
        // 2003 … 2012.
        luck.startAge = chart.StartAge + kLuckYears * int(k - 1);
        luck.startYear = chart.year + luck.startAge;
        luck.current = currentYear >= luck.startYear && currentYear < luck.startYear + kLuckYears;
        view.luck << luck;
    }
    return view;
}

QString PillarsWithDayMaster(const BaziChartView& view)
{
    QStringList pillars;
    // With an unknown hour, the fourth entry reads 不详.
    for (const PillarView& p : view.pillars) pillars << p.stem + p.branch;
    return pillars.join(u' ') + QStringLiteral("（") + view.dayMaster + QStringLiteral("）");
}
