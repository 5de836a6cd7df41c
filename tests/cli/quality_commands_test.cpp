// quality and --recommend: the 音形义 judgement and the recommended names from the command line.
#include "tests/cli/command_run.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

TEST(QualityCommands, QualityPrintsTheScoreEachCheckAndEachCharacter)
{
    BuiltDbs dbs;
    const CommandRun run = cli({"quality", "--surname", "王", "--given", "梓萱", "--sex", "女"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QStringList lines = linesOf(run);
    // The fifteen lines are one score line, nine check lines, the passport spelling, one line for
    // each of the three characters, and the pairing line.
    ASSERT_EQ(lines.size(), 1 + 9 + 1 + 3 + 1) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("音形义评分: ") && lines[0].endsWith("分")) << lines[0].toStdString();
    const char* const checks[] = {"谐音", "声调", "字形", "字义", "重名", "性别", "粤语", "英文", "缩写"};
    // Rows 1 to 9 must name the checks in exactly the order of checks, each with a verdict and a
    // sentence ending in 。.
    for (int i = 0; i < 9; ++i) {
        const QStringList cells = lines[1 + i].split('\t');
        ASSERT_EQ(cells.size(), 3) << lines[1 + i].toStdString();
        EXPECT_EQ(cells[0], checks[i]);
        EXPECT_TRUE(cells[1] == "通过" || cells[1] == "注意") << cells[1].toStdString();
        EXPECT_TRUE(cells[2].endsWith("。")) << cells[2].toStdString();
    }
    EXPECT_EQ(lines[10], "护照拼写\tWANG ZIXUAN");
    // Only the first two cells of each character line are compared: the character and its toned
    // pinyin.
    EXPECT_EQ(lines[11].split('\t').mid(0, 2), QStringList({"王", "wáng"}));
    EXPECT_EQ(lines[12].split('\t').mid(0, 2), QStringList({"梓", "zǐ"}));
    EXPECT_EQ(lines[13].split('\t').mid(0, 2), QStringList({"萱", "xuān"}));
    // A surname reads as a surname, in the spelling too.
    const QStringList shan = linesOf(cli({"quality", "--surname", "单", "--given", "雄"}));
    EXPECT_TRUE(shan.contains("护照拼写\tSHAN XIONG")) << shan.join('\n').toStdString();
    // How the two characters go together: the pair's reason or its problems.
    EXPECT_TRUE(lines[14].startsWith("搭配：") && lines[14].endsWith("。")) << lines[14].toStdString();
}

TEST(QualityCommands, RecommendPrintsTheBestNamesOfEveryMode)
{
    BuiltDbs dbs;
    // One search for each mode: names, list-names in its default mode, list-names in idiom mode,
    // and poem-names over a given text.
    const QList<QStringList> searches = {
        {"names", "--surname", "王", "--sex", "男", "--recommend", "5"},
        {"list-names", "--surname", "李", "--sex", "女", "--recommend", "5"},
        {"list-names", "--surname", "李", "--sex", "女", "--mode", "idiom", "--recommend", "5"},
        {"poem-names", "--surname", "王", "--sex", "女", "--text", "蒹葭苍苍，白露为霜。所谓伊人，在水一方。", "--recommend", "5"},
    };
    for (const QStringList& args : searches) {
        const CommandRun run = cli(args);
        ASSERT_EQ(run.status, kExitOk) << args.join(' ').toStdString() << run.err.toStdString();
        const QStringList lines = linesOf(run);
        EXPECT_EQ(lines.size(), 5) << args.join(' ').toStdString();
        // The name, its 音形义 score and, where the pair has one, why its two characters go together.
        for (const QString& line : lines) {
            const QStringList cells = line.split('\t');
            ASSERT_TRUE(cells.size() == 2 || cells.size() == 3) << line.toStdString();
            // args[2] is the surname in every search because each argument list gives --surname
            // first. The name cell also carries a parenthesised part.
            EXPECT_TRUE(cells[0].startsWith(args[2]) && cells[0].contains('(')) << line.toStdString();
            EXPECT_TRUE(cells[1].startsWith("音形义") && cells[1].endsWith("分")) << line.toStdString();
            if (cells.size() == 3) {
                // The given name is the name cell after the surname, up to '('. For example a cell
                // 王子轩(…) gives 子轩, and the third cell must start with 子轩：.
                const QString given = cells[0].mid(args[2].size()).section('(', 0, 0);
                EXPECT_TRUE(cells[2].startsWith(given + "：")) << line.toStdString();
            }
        }
    }
}

TEST(QualityCommands, BadInputIsRefusedWithStatusTwo)
{
    BuiltDbs dbs;
    // Refused inputs include a missing surname or given name, Latin letters in the given name, a
    // third sex, a four-character given name and an extra --age option. So are --recommend values
    // of 0, x and -1, and --recommend combined with --picked or --all.
    const QList<QStringList> refused = {
        {"quality"},
        {"quality", "--surname", "王"},
        {"quality", "--given", "梓萱"},
        {"quality", "--surname", "王", "--given", "ab"},
        {"quality", "--surname", "王", "--given", "梓萱", "--sex", "中"},
        {"quality", "--surname", "王", "--given", "梓萱子轩"},
        {"quality", "--surname", "王", "--given", "梓萱", "--age", "1"},
        {"names", "--surname", "王", "--sex", "男", "--recommend", "0"},
        {"names", "--surname", "王", "--sex", "男", "--recommend", "x"},
        {"names", "--surname", "王", "--sex", "男", "--recommend", "3", "--picked"},
        {"list-names", "--surname", "王", "--sex", "男", "--recommend", "3", "--all"},
        {"poem-names", "--surname", "王", "--sex", "男", "--text", "关关雎鸠", "--recommend", "-1"},
    };
    for (const QStringList& args : refused) {
        const CommandRun run = cli(args);
        EXPECT_EQ(run.status, kExitUsage) << args.join(' ').toStdString();
        // A refusal prints nothing on stdout and some message on stderr.
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
    }
}
