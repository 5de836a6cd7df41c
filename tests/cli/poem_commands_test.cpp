// The poem commands of jiaming-cli over the built poem library and dictionary.
#include "tests/cli/command_run.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Decodes the literal explicitly as UTF-8, so every expected Chinese line below is built the same
// way.
QString str(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

TEST(PoemCommands, TheTreeStartsWithTheSectionsOfTheShijingAndTheChuci)
{
    BuiltDbs dbs;
    const CommandRun all = cli({"poems"});
    ASSERT_EQ(all.status, kExitOk) << all.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, so lines holds only the
    // printed rows.
    const QStringList lines = all.out.split('\n', Qt::SkipEmptyParts);
    // Each row is dynasty, section and id separated by tabs. Comparing the first seven rows checks
    // both their order and that the ids run 1 to 7.
    EXPECT_EQ(lines.mid(0, 7), (QStringList{str("先秦\t诗经·国风\t1"), str("先秦\t诗经·小雅\t2"), str("先秦\t诗经·大雅\t3"),
                                            str("先秦\t诗经·周颂\t4"), str("先秦\t诗经·鲁颂\t5"), str("先秦\t诗经·商颂\t6"),
                                            str("先秦\t楚辞·屈原\t7")}));
    // Finds any row whose middle field is the author and takes its third field, the id. It then
    // requires the row with that id under the expected dynasty. If no row names the author,
    // value(0) gives an empty id and the expected line cannot match.
    EXPECT_TRUE(lines.contains(str("宋\t苏轼\t") + lines.filter(str("\t苏轼\t")).value(0).section('\t', 2)));

    // A line of one poem finds that poem alone, under its author, and the text prints whole.
    const CommandRun found = cli({"poems", "--search", str("在河之洲")});
    // The search leaves only the section row that holds the poem, with the same id 1 the tree gave
    // it.
    EXPECT_EQ(found.out, str("先秦\t诗经·国风\t1\n"));
    // Author id 1 is the section found above; the search narrows its poems down to one.
    const CommandRun list = cli({"poem-list", "--author", "1", "--search", str("在河之洲")});
    // Exactly one newline means exactly one poem row.
    ASSERT_EQ(list.out.count('\n'), 1);
    EXPECT_TRUE(list.out.endsWith(str("\t关雎（周南）\n")));
    // The poem id is the first tab field of the single list row, passed straight to the poem
    // command.
    const CommandRun poem = cli({"poem", "--id", list.out.section('\t', 0, 0)});
    EXPECT_TRUE(poem.out.startsWith(str("关关雎鸠，在河之洲。\n窈窕淑女，君子好逑。\n")));

    // An id that matches no poem and a non-numeric author id are both usage errors, not failures.
    EXPECT_EQ(cli({"poem", "--id", "999999"}).status, kExitUsage);
    EXPECT_EQ(cli({"poem-list", "--author", "x"}).status, kExitUsage);
}

TEST(PoemCommands, NamesFromATextWithTheirSourceAndTheRefusals)
{
    BuiltDbs dbs;
    QTemporaryDir dir;
    QFile file(dir.filePath("text.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(str("关关雎鸠，在河之洲。\n窈窕淑女，君子好逑。\n").toUtf8());
    file.close();

    const CommandRun names = cli({"poem-names", "--surname", str("王"), "--sex", str("男"), "--text-file",
                                  file.fileName(), "--source"});
    // The score is the number between '(' and 分 on each line. For example 王君子(83分) gives 83, and
    // each score must be at least the one before it.
    ASSERT_EQ(names.status, kExitOk) << names.err.toStdString();
    const QStringList lines = names.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    int previous = 0;
    for (const QString& line : lines) {
        const int score = line.section('(', 1).section(str("分"), 0, 0).toInt();
        EXPECT_GE(score, previous) << line.toStdString();
        previous = score;
        EXPECT_TRUE(line.contains(str(")\t出处："))) << line.toStdString();
    }
    EXPECT_TRUE(lines.contains(str("王君子(83分)\t出处：窈窕淑女，君子好逑。"))) << names.out.toStdString();

    // Text with no Chinese characters yields no names: the run fails with a hint rather than a
    // usage error.
    const CommandRun none = cli({"poem-names", "--surname", str("王"), "--sex", str("男"), "--text", "abc"});
    EXPECT_EQ(none.status, kExitFailure);
    EXPECT_EQ(none.err, str("提示：起名要符合多个条件，请添加更多诗词或文字内容方可起出更多名字！\n"));

    // Each refusal pairs its arguments with the exact stderr message. The cases are a blank
    // surname, text holding only whitespace, and --bazi with a day the month lacks.
    const struct { QStringList args; const char* err; } refused[] = {
        {{"--surname", " ", "--sex", str("男"), "--text", ""}, "姓不能为空!\n"},
        {{"--surname", str("王"), "--sex", str("男"), "--text", " \n"}, "没有选择诗词，请查看已选诗词!\n"},
        {{"--surname", str("王"), "--sex", str("男"), "--text", str("明"), "--bazi", "--month", "2", "--day", "30"},
         "请检查输入数据是否出错！\n"},
    };
    for (const auto& r : refused) {
        const CommandRun run = cli(QStringList{"poem-names"} + r.args);
        EXPECT_EQ(run.status, kExitUsage) << r.err;
        EXPECT_EQ(run.err, str(r.err));
    }
    // A sex other than the accepted values, and a call giving neither --text nor --text-file, are
    // usage errors.
    EXPECT_EQ(cli({"poem-names", "--surname", str("王"), "--sex", "x", "--text", str("明")}).status, kExitUsage);
    EXPECT_EQ(cli({"poem-names", "--surname", str("王"), "--sex", str("男")}).status, kExitUsage);
}

TEST(PoemCommands, NamesFromTheLibraryComeWithTheirLineAndTheSearchPages)
{
    BuiltDbs dbs;
    const CommandRun names = cli({"poem-names", "--surname", str("林"), "--sex", str("女"), "--collection", str("诗经"), "--recommend", "5"});
    ASSERT_EQ(names.status, kExitOk) << names.err.toStdString();
    const QStringList lines = names.out.split('\n', Qt::SkipEmptyParts);
    // --recommend 5 caps the output at five lines; ASSERT_EQ requires exactly five.
    ASSERT_EQ(lines.size(), 5);
    for (const QString& line : lines) {
        // Each line has four tab fields: the name, the line with the name marked by 【】, the
        // source, and one more field the test leaves unchecked.
        const QStringList fields = line.split('\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        EXPECT_TRUE(fields[0].startsWith(str("林"))) << "the name";
        EXPECT_TRUE(fields[1].contains(str("【"))) << "the line with the name marked";
        EXPECT_TRUE(fields[2].contains(str("诗经·"))) << "title, author, dynasty";
    }
    // A collection the library does not hold is refused as a usage error.
    EXPECT_EQ(cli({"poem-names", "--surname", str("林"), "--sex", str("女"), "--collection", str("元曲"), "--recommend", "5"}).status,
              kExitUsage);
    EXPECT_EQ(cli({"poem-names", "--surname", str("林"), "--sex", str("女")}).status, kExitUsage) << "neither text nor --recommend";

    const CommandRun search = cli({"poem-search", "--text", str("蒹葭苍苍")});
    ASSERT_EQ(search.status, kExitOk);
    // The search output starts with a count line before the matching rows.
    EXPECT_TRUE(search.out.startsWith(str("共"))) << search.out.toStdString();
    EXPECT_TRUE(search.out.contains(str("\t蒹葭（秦风）\t蒹葭苍苍，白露为霜。\n")));
}
