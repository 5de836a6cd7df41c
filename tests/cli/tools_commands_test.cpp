// The folk-tool commands of jiaming-cli: the values the tool windows show, one per line.
#include "tests/cli/command_run.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"
#include "tools/number_reading.h"

#include <gtest/gtest.h>

namespace {

// Joins the three fields with a newline after each, the exact stdout shape of the number and qq
// commands.
QString fortuneLines(const NumberFortune& f)
{
    return f.state + "\n" + f.luck + "\n" + f.detail + "\n";
}

}  // namespace

TEST(ToolCommands, NumberAndQqPrintTheThreeValues)
{
    // The expected text comes from the library's own reading functions, so only the command's
    // choice of reading and its printing are tested.
    EXPECT_EQ(cli({"number", "123456789"}).out, fortuneLines(splitNumberReading(NumberReading(69))));
    EXPECT_EQ(cli({"qq", "81"}).out, fortuneLines(splitNumberReading(NumberReading(1))));
    // A negative number prints two empty lines and then the message on stdout.
    EXPECT_EQ(cli({"number", "-3"}).out, "\n\n对不起,此号不在分解之类。\n");
    const CommandRun empty = cli({"qq", " "});
    // Input of only blanks is a usage error with its own message.
    EXPECT_EQ(empty.status, kExitUsage);
    EXPECT_EQ(empty.err, "请输入你的QQ号码！\n");
    EXPECT_EQ(cli({"number", ""}).err, "请输入你的号码！\n");
    EXPECT_EQ(cli({"number", "12x"}).status, kExitUsage);
}

TEST(ToolCommands, MobileReadsShoujiOrSaysSuperLucky)
{
    FixtureDbs dbs;
    // One inserted shouji row is what the first number reads. The second number prints the super
    // lucky lines instead.
    dbs.exec(Db::Dream, "insert into shouji values ('34', '题', '吉', '文')");
    EXPECT_EQ(cli({"mobile", "13800001234"}).out, "题\n吉\n文\n");
    EXPECT_EQ(cli({"mobile", "13800000160"}).out, "超吉\n超吉\n超吉不做详细评论\n");
    EXPECT_EQ(cli({"mobile", ""}).err, "请输入11位手机号码！\n");
    dbs.remove(Db::Dream);
    // With the Dream database removed, the lookup fails with the failure status.
    EXPECT_EQ(cli({"mobile", "13800001234"}).status, kExitFailure);
}

TEST(ToolCommands, LoveStrokesInitialsAndNetName)
{
    EXPECT_EQ(cli({"love", "王", "李"}).out, "知心朋友 得分72分\n");
    EXPECT_EQ(cli({"love", "", "李"}).err, "请输入你们的姓名！\n");
    // Characters the stroke table lacks, here a Latin letter and 丨, print 0 strokes.
    EXPECT_EQ(cli({"gbstrokes", "李A丨"}).out, "李\t7\nA\t0\n丨\t0\n");
    EXPECT_EQ(cli({"initials", "小宝。"}).out, "XB\n");
    // --full prints whole syllables. --unknown marks an unmapped character with ?, which is
    // otherwise dropped, as the first call shows.
    EXPECT_EQ(cli({"initials", "小宝。", "--full", "--unknown"}).out, "XIAOBAO?\n");
    // A name's surname reads as a surname: 单 is Shàn, 诸葛 Zhūgě.
    EXPECT_EQ(cli({"initials", "单雄", "--full"}).out, "SHANXIONG\n");
    EXPECT_EQ(cli({"initials", "诸葛亮"}).out, "ZGL\n");
    EXPECT_EQ(cli({"netname", "ABC3"}).out, "可爱，较明显的自恋\n");
    // A name that draws no reading still prints an empty line.
    EXPECT_EQ(cli({"netname", "小宝。"}).out, "\n");
    const CommandRun empty = cli({"netname", "  "});
    EXPECT_EQ(empty.status, kExitUsage);
    EXPECT_EQ(empty.err, "请输入你的网名！\n");
}

TEST(ToolCommands, WuxingPrintsTheElementsSideBySide)
{
    BuiltDbs dbs;
    const CommandRun run = cli({"wuxing", "王李"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    // One element character is printed for each input character, joined without a separator.
    EXPECT_EQ(run.out, "土火\n");
    EXPECT_EQ(cli({"wuxing", " "}).status, kExitUsage);
}
