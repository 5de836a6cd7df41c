// --json and --stdin: the objects scripts read and the batch that answers one input per line.
#include "tests/cli/command_run.h"

#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Each line of the output as a JSON object; a line that is no object fails the test.
QList<QJsonObject> objectsOf(const CommandRun& r)
{
    QList<QJsonObject> objects;
    for (const QString& line : linesOf(r)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        // A line that is no object still appends an empty object, so the list keeps one entry per
        // output line.
        EXPECT_TRUE(doc.isObject()) << line.toStdString() << ": " << error.errorString().toStdString();
        objects << doc.object();
    }
    return objects;
}

QJsonObject onlyObject(const QStringList& args)
{
    // Requires status OK and exactly one object line. value(0) gives an empty object when there is
    // none, so the caller's field checks fail instead of the test crashing.
    const CommandRun r = cli(args);
    EXPECT_EQ(r.status, kExitOk) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    const QList<QJsonObject> objects = objectsOf(r);
    EXPECT_EQ(objects.size(), 1) << r.out.toStdString();
    return objects.value(0);
}

}  // namespace

TEST(ScriptForms, EveryCommandAnswersWithOneObjectOfItsDocumentedKeys)
{
    BuiltDbs dbs;
    const QJsonObject lunar = onlyObject({"lunar", "2023-03-22", "--json"});
    // The whole object is compared, so any extra or missing key fails. The leap flag is a JSON
    // boolean here.
    EXPECT_EQ(lunar, (QJsonObject{{"date", "2023-03-22"}, {"lunarYear", 2023}, {"lunarMonth", 2}, {"lunarDay", 1},
                                  {"leap", true}, {"text", "癸卯(兔年)闰二月初一"}}));
    // solar takes the lunar year, month, day and a leap flag of 1. It must give back the solar
    // date of the lunar call above, without the text key.
    EXPECT_EQ(onlyObject({"solar", "2023", "2", "1", "1", "--json"}),
              (QJsonObject{{"lunarYear", 2023}, {"lunarMonth", 2}, {"lunarDay", 1}, {"leap", true}, {"date", "2023-03-22"}}));

    const QJsonObject terms = onlyObject({"terms", "1984", "--json"});
    EXPECT_EQ(terms["year"].toInt(), 1984);
    const QJsonArray termList = terms["terms"].toArray();
    // A year has 24 terms; the term at index 2 carries its own index 2 and a moment checked to the
    // ten-minute digit.
    ASSERT_EQ(termList.size(), 24);
    EXPECT_EQ(termList[2].toObject()["name"].toString(), "立春");
    EXPECT_EQ(termList[2].toObject()["index"].toInt(), 2);
    EXPECT_TRUE(termList[2].toObject()["moment"].toString().startsWith("1984-02-04 23:1"));

    // The same chart the text form prints (PillarsWithTheBuiltTermTable).
    const QJsonObject pillars = onlyObject({"pillars", "--json", "--date", "1984-02-04", "--hour", "12", "--sex", "男"});
    // The four pillars are joined into one string, so a single comparison covers their order too.
    EXPECT_EQ(pillars["year"].toString() + pillars["month"].toString() + pillars["day"].toString() + pillars["hour"].toString(),
              "癸亥乙丑戊辰戊午");
    EXPECT_EQ(pillars["date"].toString(), "1984-02-04");
    EXPECT_EQ(pillars["time"].toString(), "12:00");
    EXPECT_EQ(pillars["sex"].toString(), "男");
    EXPECT_EQ(pillars["luckDirection"].toString(), "逆");
    EXPECT_EQ(pillars["startAge"].toInt(), 9);
    EXPECT_EQ(pillars["luckStart"].toString(), "9岁8个月0天，于1993年10月4日交运");
    EXPECT_EQ(pillars["luckPillars"].toArray().size(), 10);
    EXPECT_EQ(pillars["conception"].toString(), "丙辰");
    // trueSolarTime appears only when a --place is given.
    EXPECT_FALSE(pillars.contains("trueSolarTime"));
    EXPECT_TRUE(onlyObject({"pillars", "--json", "--date", "2000-06-21", "--hour", "12", "--place", "乌鲁木齐市"})
                    .contains("trueSolarTime"));

    // The same bazi arguments are run in text form and in JSON form. The JSON lines array must
    // equal the text output line for line.
    const CommandRun baziText = cli({"bazi", "--surname", "李", "--given", "雅亮", "--year", "1984", "--month", "2", "--day", "4",
                                     "--hour", "午 12"});
    const QJsonObject bazi = onlyObject({"bazi", "--surname", "李", "--given", "雅亮", "--year", "1984", "--month", "2", "--day",
                                         "4", "--hour", "午 12", "--json"});
    QStringList baziLines;
    for (const QJsonValue& v : bazi["lines"].toArray()) baziLines << v.toString();
    EXPECT_EQ(baziLines, linesOf(baziText));
    EXPECT_EQ(bazi["pillars"].toArray(), (QJsonArray{"癸亥", "乙丑", "戊辰", "戊午"}));

    const QJsonObject almanac = onlyObject({"almanac", "2024-02-10", "--json"});
    EXPECT_EQ(almanac["date"].toString(), "2024-02-10");
    // The label starts with the date, two blanks and the lunar date.
    EXPECT_TRUE(almanac["label"].toString().startsWith("2024-02-10  农历甲辰年正月初一"));
    EXPECT_EQ(almanac["lines"].toArray().size(), 17);

    const QJsonObject quality = onlyObject({"quality", "--surname", "王", "--given", "梓萱", "--sex", "女", "--json"});
    EXPECT_GT(quality["score"].toInt(), 0);
    ASSERT_FALSE(quality["findings"].toArray().isEmpty());
    // QJsonObject::keys returns its keys in sorted order, so this checks the exact key set of a
    // finding.
    EXPECT_EQ(quality["findings"].toArray()[0].toObject().keys(), (QStringList{"check", "passed", "sentence"}));
    ASSERT_EQ(quality["characters"].toArray().size(), 3) << "the surname and the two given characters";
    EXPECT_EQ(quality["characters"].toArray()[2].toObject()["character"].toString(), "萱");
    // Where a name would stand in a recommended list: 梓萱 is kept out as overused, 云舒 leads.
    EXPECT_EQ(quality["tier"].toInt(), 0);
    const QJsonObject liked = onlyObject({"quality", "--surname", "李", "--given", "云舒", "--sex", "女", "--json"});
    // A shortlistShare above 0.6 goes with the top tier, 5.
    EXPECT_GT(liked["shortlistShare"].toDouble(), 0.6);
    EXPECT_EQ(liked["tier"].toInt(), 5);
}

TEST(ScriptForms, ABatchAnswersEveryGoodLineAndNamesEveryBadOne)
{
    BuiltDbs dbs;
    // Blank lines are skipped but counted, so the numbers match an editor's.
    const CommandRun lunar = cliWithInput({"lunar", "--stdin"}, "1984-02-02\n\n1984-13-01\n  2023-03-22  \n1899-12-31\n");
    EXPECT_EQ(lunar.status, kExitUsage);
    // Columns are the trimmed input, lunar year, month and day, the leap flag as 0 or 1, and the
    // text.
    EXPECT_EQ(linesOf(lunar), (QStringList{"1984-02-02\t1984\t1\t1\t0\t甲子(鼠年)正月初一",
                                           "2023-03-22\t2023\t2\t1\t1\t癸卯(兔年)闰二月初一"}));
    const QStringList errors = lunar.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 2) << lunar.err.toStdString();
    EXPECT_TRUE(errors[0].startsWith("line 3: ")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith("line 5: 1899-12-31 is outside the lunar table")) << errors[1].toStdString();

    const CommandRun clean = cliWithInput({"lunar", "--stdin", "--json"}, "2023-03-22\n");
    // With only good lines the status is OK.
    EXPECT_EQ(clean.status, kExitOk);
    const QList<QJsonObject> objects = objectsOf(clean);
    ASSERT_EQ(objects.size(), 1);
    // Each JSON batch object carries its line number and input beside the result.
    EXPECT_EQ(objects[0]["line"].toInt(), 1);
    EXPECT_EQ(objects[0]["input"].toString(), "2023-03-22");
    EXPECT_EQ(objects[0]["text"].toString(), "癸卯(兔年)闰二月初一");

    // Each line of pillars gives a date and an optional time; the options hold for every line.
    const CommandRun pillars = cliWithInput({"pillars", "--stdin", "--json", "--sex", "女"},
                                            "1984-02-04 12:00\n1984-02-04T12:00\n1984-02-04 25:00\n1984-02-04 12\nabc\n");
    EXPECT_EQ(pillars.status, kExitUsage);
    const QList<QJsonObject> charts = objectsOf(pillars);
    ASSERT_EQ(charts.size(), 3);
    for (const QJsonObject& c : charts) {
        EXPECT_EQ(c["hour"].toString(), "戊午");
        // --sex 女 holds for every line, so each chart runs 顺.
        EXPECT_EQ(c["luckDirection"].toString(), "顺");
    }
    EXPECT_EQ(charts[2]["line"].toInt(), 4);
    EXPECT_TRUE(pillars.err.startsWith("line 3: ")) << pillars.err.toStdString();
    EXPECT_TRUE(pillars.err.contains("line 5: ")) << pillars.err.toStdString();

    const struct {
        QStringList args;
        const char* input;
        const char* firstOut;
        const char* why;
    } batches[] = {
        {{"solar", "--stdin"}, "2023 2 1 1\n2023 13 1\n", "2023 2 1 1\t2023-03-22", "blank-separated lunar date"},
        {{"terms", "--stdin"}, "2024\nnext\n", "2024\t小寒\t2024-01-06", "one year a line"},
        {{"almanac", "--stdin"}, "2024-02-10\n2009-02-29\n", "2024-02-10\t2024-02-10  农历甲辰年正月初一", "the label leads"},
        {{"bazi", "--stdin", "--surname", "李", "--given", "明"}, "1984-02-04 12:00\n1984-02-30\n", "1984-02-04 12:00\t<",
         "the report's lines joined by tabs"},
    };
    for (const auto& b : batches) {
        const CommandRun r = cliWithInput(b.args, QString::fromUtf8(b.input));
        EXPECT_EQ(r.status, kExitUsage) << b.why;
        // The bad second lines are month 13, the word next, 29 February in a common year and 30
        // February.
        EXPECT_EQ(linesOf(r).size(), 1) << b.why << r.out.toStdString();
        // Each output line begins with the input, a tab, then the command's result.
        EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(b.firstOut))) << b.why << ": " << r.out.left(80).toStdString();
        EXPECT_TRUE(r.err.startsWith("line 2: ")) << b.why << ": " << r.err.toStdString();
    }
    // A batch takes no date of its own.
    EXPECT_EQ(cliWithInput({"pillars", "--stdin", "--date", "1984-02-04"}, "").status, kExitUsage);
    EXPECT_EQ(cliWithInput({"lunar", "--stdin", "1984-02-04"}, "").status, kExitUsage);
}
