// The chart readers' tools from the command line: charts with an unknown hour, boundary warnings and
// bazi-times, from a chart back to its birth periods.
#include "tests/cli/command_run.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject objectOf(const CommandRun& r)
{
    // The whole of stdout is parsed as one JSON document and its top-level object is taken. Output
    // that is not a JSON object gives an empty QJsonObject.
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

}  // namespace

TEST(ChartToolsCommands, AnUnknownHourGivesThreePillarsEverywhere)
{
    BuiltDbs dbs;
    // "unknown" puts 不详 where the hour pillar would stand. In JSON both hour and time are null,
    // while the day pillar is still given.
    const CommandRun pillars = cli({"pillars", "--date", "2000-06-21", "--hour", "unknown"});
    EXPECT_EQ(pillars.status, kExitOk) << pillars.err.toStdString();
    EXPECT_EQ(linesOf(pillars).value(0), "庚辰 壬午 庚戌 不详");
    const QJsonObject json = objectOf(cli({"pillars", "--date", "2000-06-21", "--hour", "unknown", "--json"}));
    EXPECT_TRUE(json["hour"].isNull());
    EXPECT_TRUE(json["time"].isNull());
    EXPECT_EQ(json["day"].toString(), "庚戌");

    const CommandRun bazi = cli({"bazi", "--surname", "李", "--given", "明", "--year", "2000", "--month", "6", "--day", "21",
                                 "--hour", "时辰不详"});
    EXPECT_EQ(bazi.status, kExitOk) << bazi.err.toStdString();
    EXPECT_TRUE(linesOf(bazi).contains("八字：庚辰   壬午   庚戌   不详")) << bazi.out.toStdString();
    const CommandRun strength = cli({"strength", "--year", "2000", "--month", "6", "--day", "21", "--hour", "unknown"});
    EXPECT_EQ(strength.status, kExitOk) << strength.err.toStdString();
    // The strength of three pillars must differ from the one with a known 午 hour, so the hour
    // really is left out of the weighing.
    EXPECT_NE(strength.out, cli({"strength", "--year", "2000", "--month", "6", "--day", "21", "--hour", "午 12"}).out);

    // In batch form each input line is echoed, then a tab, then its pillars.
    const CommandRun batch = cliWithInput({"pillars", "--stdin"}, "2000-06-21 unknown\n");
    EXPECT_TRUE(batch.out.startsWith("2000-06-21 unknown\t庚辰 壬午 庚戌 不详\t")) << batch.out.toStdString();
}

TEST(ChartToolsCommands, PillarsWarnOfANearBoundaryWithTheOtherChart)
{
    BuiltDbs dbs;
    // 12:50 is 600 s (10 × 60) before the 午/未 boundary at 13:00. The last line names the boundary
    // and the chart for a birth after it, where only the hour pillar changes to 己未.
    const CommandRun near = cli({"pillars", "--date", "1984-02-04", "--hour", "12", "--minute", "50"});
    EXPECT_EQ(linesOf(near).last(),
              "临界提醒：出生时刻在午时与未时之交（13:00）之前10分钟，时柱以此为界；若生于其后，八字为：癸亥 乙丑 戊辰 己未");
    const QJsonArray warnings = objectOf(cli({"pillars", "--date", "1984-02-04", "--hour", "12", "--minute", "50", "--json"}))["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].toObject(), (QJsonObject{{"kind", "hour"}, {"name", "午时与未时之交"}, {"boundary", "1984-02-04 13:00:00"},
                                                   {"secondsAfter", 600}, {"otherPillars", "癸亥 乙丑 戊辰 己未"}}));
    // At 12:00 both neighbouring hour boundaries, 11:00 and 13:00, are an hour away, and no
    // warning is given.
    EXPECT_TRUE(objectOf(cli({"pillars", "--date", "1984-02-04", "--hour", "12", "--json"}))["warnings"].toArray().isEmpty());
}

TEST(ChartToolsCommands, BaziTimesListsThePeriodsOfAChart)
{
    BuiltDbs dbs;
    // 1984-02-04 from 立春 (23:19) to midnight: 甲子 丙寅 戊辰, and under the late school the 子 hour 甲子.
    const CommandRun r = cli({"bazi-times", "甲子", "丙寅", "戊辰", "甲子", "--from", "1984", "--to", "1984"});
    EXPECT_EQ(r.status, kExitOk) << r.err.toStdString();
    const QStringList lines = linesOf(r);
    ASSERT_EQ(lines.size(), 1) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("1984-02-04 23:1")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("\t1984-02-05 00:00:00")) << lines[0].toStdString();

    // Without the hour: whole days, over the whole range by default.
    const QJsonObject json = objectOf(cli({"bazi-times", "甲子", "丙寅", "戊辰", "--json"}));
    EXPECT_EQ(json["from"].toInt(), 1900);
    EXPECT_EQ(json["to"].toInt(), 2100);
    EXPECT_EQ(json["zi"].toString(), "late");
    ASSERT_FALSE(json["periods"].toArray().isEmpty());
    // QJsonObject::keys() is sorted, so "end" comes before "start". The check says each period has
    // exactly those two keys.
    EXPECT_EQ(json["periods"].toArray()[0].toObject().keys(), (QStringList{"end", "start"}));

    const struct {
        QStringList args;
        const char* error;
    } faults[] = {
        {{"甲子", "甲寅", "戊辰"}, "甲年的寅月是丙寅，不是甲寅"},
        {{"甲子", "丙寅"}, "请给出年、月、日三柱，时柱可省"},
        {{"甲子", "丙寅", "戊戌子"}, "“戊戌子”不是干支"},
        {{"甲子", "丙寅", "戊辰", "--from", "1800"}, "--from must be 1900 … 2100"},
        {{"甲子", "丙寅", "戊辰", "--from", "2000", "--to", "1990"}, "--to comes before --from"},
        {{"甲子", "丙寅", "戊辰", "--zi", "noon"}, "--zi must be late or early"},
    };
    for (const auto& f : faults) {
        const CommandRun refused = cli(QStringList{"bazi-times"} + f.args);
        EXPECT_EQ(refused.status, kExitUsage) << f.error;
        EXPECT_TRUE(refused.out.isEmpty()) << f.error;
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(f.error))) << refused.err.toStdString();
    }
}
