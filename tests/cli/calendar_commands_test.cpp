// The calendar commands of jiaming-cli and their option parser, run in-process.
#include "cli/cmd_calendar.h"
#include "tests/cli/command_run.h"
#include "cli/options.h"
#include "calendar/bazi_report.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QTextStream>
#include <gtest/gtest.h>

// Both option forms are accepted, "--name value" and "--name=value", and everything after the
// first '=' is the value, so "--hour=午 12" keeps its space. An empty string after "--surname"
// still counts as that option's value, so the option is present with value "".
TEST(ParseOptions, PairsAndFaults)
{
    const QStringList allowed = {"year", "hour", "surname"};
    const auto ok = parseOptions({"--year", "1984", "--hour=午 12", "--surname", ""}, allowed);
    ASSERT_TRUE(ok) << ok.error().toStdString();
    EXPECT_EQ(ok->value("year"), "1984");
    EXPECT_EQ(ok->value("hour"), "午 12");
    EXPECT_TRUE(ok->contains("surname"));
    EXPECT_EQ(ok->value("surname"), "");
    EXPECT_FALSE(ok->contains("month"));
    // An empty argument list is not an error: it parses to an option set with nothing in it.
    EXPECT_TRUE(parseOptions({}, allowed));

    // The exact error text is checked for each fault: a name outside `allowed`, the same option
    // twice even across the two forms, a name with nothing after it, a name followed by another
    // option (that option is not taken as its value), a bare word, and a lone "--".
    const struct { QStringList args; const char* error; } faults[] = {
        {{"--month", "2"}, "unknown option: --month"},
        {{"--year", "1984", "--year=1985"}, "option given twice: --year"},
        {{"--year"}, "option --year needs a value"},
        {{"--year", "--hour", "8"}, "option --year needs a value"},
        {{"1984"}, "unexpected argument: 1984"},
        {{"--"}, "unexpected argument: --"},
    };
    for (const auto& f : faults) {
        const auto r = parseOptions(f.args, allowed);
        // ASSERT rather than EXPECT, because `r.error()` on the next line must not be read from a
        // successful result.
        ASSERT_FALSE(r) << f.error;
        EXPECT_EQ(r.error(), f.error);
    }
}

TEST(CalendarCommands, LunarSolarAndSign)
{
    // The lunar output is tab-separated: year, month, day, a leap flag (1 for the 闰 month), then
    // the text. runSolar reverses it; the optional fourth argument picks the leap month, so "2023
    // 2 1 1" gives 2023-03-22 and "2023 2 1 0" gives 2023-02-20. The 1984 pair is a round trip
    // from 1984-02-02 and back.
    const struct { int (*command)(const QStringList&, CliStreams); QStringList args; const char* out; } cases[] = {
        {runLunar, {"1984-02-02"}, "1984\t1\t1\t0\t甲子(鼠年)正月初一\n"},
        {runLunar, {"2023-03-22"}, "2023\t2\t1\t1\t癸卯(兔年)闰二月初一\n"},
        {runSolar, {"1984", "1", "1"}, "1984-02-02\n"},
        {runSolar, {"2023", "2", "1", "1"}, "2023-03-22\n"},
        {runSolar, {"2023", "2", "1", "0"}, "2023-02-20\n"},
        {runSign, {"2000-04-21"}, "金牛座 \n"},
        {runSign, {"2000-12-22"}, "摩羯座\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.command, c.args);
        EXPECT_EQ(r.status, kExitOk) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(' ').toStdString();
    }
}

TEST(CalendarCommands, BadArgumentsGiveUsage)
{
    // The commands, the fixture databases they need and the usage exit are covered together. Cases
    // include dates outside the lunar table, day 30 of a 29-day month, month 0 and a leap month
    // that 2023 does not have.
    const struct { int (*command)(const QStringList&, CliStreams); QStringList args; } cases[] = {
        {runLunar, {}}, {runLunar, {"1984-13-01"}}, {runSolar, {"1984", "1"}}, {runSolar, {"一", "1", "1"}},
        {runSolar, {"1984", "1", "1", "yes"}}, {runSign, {"2000-02-30"}}, {runBone, {"1984", "1", "1"}},
        {runTerms, {"next"}}, {runPillars, {"--hour", "8"}}, {runPillars, {"--date", "1984-02-04", "--hour", "24"}},
        {runPillars, {"--date", "1984-02-04", "--sex", "m"}}, {runBazi, {"--name", "李"}},
        {runBazi, {"--calendar", "阴历"}},
        {runLunar, {"1899-12-31"}},  // before the lunar table
        {runSolar, {"2023", "3", "30"}},  // a 29-day month
        {runSolar, {"2023", "0", "1"}},
        {runSolar, {"2023", "4", "1", "1"}},  // 2023 has no leap fourth month
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.command, c.args);
        EXPECT_EQ(r.status, kExitUsage) << c.args.join(' ').toStdString();
        // Bad arguments must print nothing on stdout, only the usage text on stderr.
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("usage: jiaming-cli")) << r.err.toStdString();
    }
}

TEST(CalendarCommands, BoneWeightLines)
{
    FixtureDbs dbs;
    // One row per table: 1.2 for the year, 0.6 for the month, 0.5 for the day and 1.6 for hour 0.
    // The sum 3.9 is looked up as '39' in chenggu, which gives the 3两9钱 line with its two texts.
    dbs.exec(Db::Dream, "insert into chenggu1 values ('1984', 1.2); insert into chenggu2 values (1, 0.6);"
                        " insert into chenggu3 values (1, 0.5); insert into chenggu4 values (0, 1.6);"
                        " insert into chenggu values ('39', '歌', '解');");
    EXPECT_EQ(run(runBone, {"1984", "1", "1", "0"}).out, "你的骨重为：3两9钱\n骨重诗评：歌\n骨重解评：解\n");
    // For hour 8 chenggu4 has no row, so only 1.2 + 0.6 + 0.5 = 2.3 is left. '23' has no chenggu
    // row, so nothing is printed, but this still counts as success.
    const CommandRun none = run(runBone, {"1984", "1", "1", "8"});  // no weight for hour 8: 2两3钱 has no row
    EXPECT_EQ(none.status, kExitOk);
    EXPECT_EQ(none.out, "");
    dbs.remove(Db::Dream);
    // With the Dream database removed the lookup itself fails. That gives a failure exit, unlike
    // the quiet empty answer above.
    const CommandRun unreadable = run(runBone, {"1984", "1", "1", "0"});
    EXPECT_EQ(unreadable.status, kExitFailure);
    EXPECT_EQ(unreadable.out, "");
}

TEST(CalendarCommands, TermsInAlmanacOrder)
{
    {
        FixtureDbs dbs;
        // The rows are inserted out of order and include a 2025 row. The output must keep only
        // 2024 and sort it by time: 小寒 Jan 6, 立春 Feb 4, 冬至 Dec 21.
        dbs.exec(Db::Tgcode, "insert into JQ values (2024, '冬至', '2024-12-21 17:20:34'), (2024, '立春', '2024-02-04 16:26:53'),"
                             " (2024, '小寒', '2024-01-06 04:49:09'), (2025, '小寒', '2025-01-05 10:32:31');");
        const CommandRun r = run(runTerms, {"2024"});
        EXPECT_EQ(r.status, kExitOk);
        EXPECT_EQ(r.out, "小寒\t2024-01-06 04:49:09\n立春\t2024-02-04 16:26:53\n冬至\t2024-12-21 17:20:34\n");
        dbs.remove(Db::Tgcode);
        EXPECT_EQ(run(runTerms, {"2024"}).status, kExitFailure);
    }
    BuiltDbs built;
    // With the built table a year has all 24 terms, from 小寒 to 冬至; 立春 is third, after 小寒 and 大寒.
    const QStringList rows = run(runTerms, {"1984"}).out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 24);
    EXPECT_TRUE(rows[0].startsWith("小寒\t1984-01-"));
    EXPECT_TRUE(rows[2].startsWith("立春\t1984-02-04 23:1")) << rows[2].toStdString();
    EXPECT_TRUE(rows[23].startsWith("冬至\t1984-12-2"));
}

TEST(CalendarCommands, PillarsWithTheBuiltTermTable)
{
    BuiltDbs dbs;
    // The output lines are: the four pillars, the direction, the starting age, ten luck pillars, a
    // further pillar, and the start line.
    const CommandRun r = run(runPillars, {"--date", "1984-02-04", "--hour", "12", "--minute", "0", "--sex", "男"});
    EXPECT_EQ(r.status, kExitOk) << r.err.toStdString();
    // back to 小寒 at 11:40:51 on 6 January: 29 days 19 minutes, 9 years 8 months
    EXPECT_EQ(r.out, "癸亥 乙丑 戊辰 戊午\n逆\n9\n乙丑   甲子   癸亥   壬戌   辛酉   庚申   己未   戊午   丁巳   丙辰\n丙辰\n"
                     "起运\t9岁8个月0天，于1993年10月4日交运\n");
    // For this 癸亥 year the man counts back (逆) and the woman forwards (顺). Only the pillars and
    // direction are checked, and with --minute left out the pillars are unchanged.
    const CommandRun woman = run(runPillars, {"--date", "1984-02-04", "--hour", "12", "--sex", "女"});
    EXPECT_TRUE(woman.out.startsWith("癸亥 乙丑 戊辰 戊午\n顺\n")) << woman.out.toStdString();
}

TEST(CalendarCommands, BaziReport)
{
    BuiltDbs dbs;
    const QStringList args = {"--surname", "李", "--given", "雅亮", "--year", "1984", "--month", "2", "--day", "4", "--hour", "午 12"};
    const CommandRun r = run(runBazi, args);
    EXPECT_EQ(r.status, kExitOk) << r.err.toStdString();
    BaziReportInput in{"李", "雅亮", {}};
    in.birth.year = "1984";
    in.birth.month = "2";
    in.birth.day = "4";
    in.birth.hour = "午 12";
    // The command must print exactly the report the library builds for the same input, one line
    // each, ending with a newline. Both sides use today's date.
    EXPECT_EQ(r.out, buildBaziReport(in, QDate::currentDate()).lines.join('\n') + '\n');

    // the page's birth row when nothing is given: 男, 公历, 1980-1-1, 子 0, minute 0
    const QStringList defaults = run(runBazi, {}).out.split('\n');
    ASSERT_GT(defaults.size(), 8);
    EXPECT_EQ(defaults[4], "姓名：");
    EXPECT_EQ(defaults[6], "您出生公历：1980年01月01日0点0分");

    const CommandRun lunar = run(runBazi, {"--calendar", "农历", "--year", "1984", "--month", "1", "--day", "1"});
    EXPECT_TRUE(lunar.out.contains("\n农历：甲子(鼠年)正月初一\n")) << lunar.out.toStdString();

    // Each refusal writes its exact message to stderr and nothing to stdout. The Feb 30 message
    // shows the default year 1980, so the defaults are filled in before the date is checked.
    const struct { QStringList args; const char* message; } refused[] = {
        {{"--hour", ""}, "请选择出生小时!\n"},
        {{"--day", "30", "--month", "2"}, "'1980-2-30' 不是有效的日期\n"},
        {{"--calendar", "农历", "--year", "2023", "--month", "3", "--day", "30"}, "农历2023年3月30日不存在，请检查输入！\n"},
    };
    for (const auto& c : refused) {
        const CommandRun rr = run(runBazi, c.args);
        EXPECT_EQ(rr.status, kExitUsage);
        EXPECT_EQ(rr.err, QString::fromUtf8(c.message));
        EXPECT_TRUE(rr.out.isEmpty());
    }
}

TEST(CalendarCommands, AnAbandonedBaziReportPrintsNothing)
{
    FixtureDbs dbs;
    dbs.create(Db::Tgcode);
    // With only a created Tgcode database the report cannot be completed. It is then withheld
    // entirely, with a failure exit and a message, rather than printed in part.
    const CommandRun r = run(runBazi, {"--year", "1984"});
    EXPECT_EQ(r.status, kExitFailure);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(r.err.isEmpty());
}
