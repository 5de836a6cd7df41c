/*
 * Maps command names to their handlers and dispatches the command line to them. commands() holds
 * one static table of name, usage, summary and handler. printHelp walks that table to build the
 * help text, and runCli looks the first argument up in it and passes on the remaining arguments.
 * Help and version requests are answered before the lookup. No arguments, or an unknown command,
 * gets help or an error on stderr with kExitUsage.
 */
#include "command.h"

#include "cli/cmd_bazi_times.h"
#include "cli/cmd_calendar.h"
#include "cli/cmd_compare.h"
#include "cli/cmd_day_calendar.h"
#include "cli/cmd_dbinfo.h"
#include "cli/cmd_dictionary.h"
#include "cli/cmd_naming.h"
#include "cli/cmd_quality.h"
#include "cli/cmd_numerology.h"
#include "cli/cmd_places.h"
#include "cli/cmd_tools.h"
#include "cli/cmd_poems.h"
#include "cli/cmd_reference.h"

#include <QCoreApplication>

// The table is a function-local static, built on the first call and returned by reference for the
// rest of the run. Its order is the order of the help listing and of the lookup in runCli. Because
// runCli takes the first match, both "poem-names" entries reach runPoemNames; the second entry
// only adds a usage form to the help.
const std::vector<Command>& commands()
{
    // Each entry is name, usage, summary, handler. An empty usage string marks a command without
    // arguments, such as dbinfo and idioms, and printHelp then prints the name alone.
    static const std::vector<Command> all = {
        {"dbinfo", "", "list every table of the five knowledge files with its row count", runDbInfo},
        {"strokes", "TEXT", "each character: strokes, reading, element", runStrokes},
        {"grids", "SURNAME GIVEN", "the five grids: 天格 人格 地格 总格 外格", runGrids},
        {"score", "SURNAME GIVEN", "the overall score of a name (92, 88.5)", runScore},
        {"analyse", "--surname S --given G [--calendar 公历|农历] [--year Y] [--month M] [--day D] [--hour \"午 12\"] [--minute 0]",
         "the report of the name analysis window", runAnalyse},
        {"name-report", "--surname S --given G [--sex 男|女] [birth options of analyse]",
         "the report of the detailed name analysis page", runNameReport},
        {"lunar", "YYYY-MM-DD | --stdin [--json]", "lunar year, month, day, leap flag (0/1) and text of a solar day", runLunar},
        {"solar", "YEAR MONTH DAY [leap] | --stdin [--json]", "the solar day of a lunar date (status 2 when there is none)", runSolar},
        {"sign", "YYYY-MM-DD", "the Western zodiac sign of a solar day", runSign},
        {"bone", "YEAR MONTH DAY HOUR", "the bone-weight lines of a lunar date and clock hour", runBone},
        {"terms", "YEAR | --stdin [--json]", "the 24 solar terms of a year, 小寒 … 冬至, with their moments", runTerms},
        {"pillars", "--date YYYY-MM-DD [--hour H|unknown] [--minute M] [--sex 男|女] [--place P] [--longitude DEG] [--zi late|early] [--stdin] [--json]",
         "four pillars, luck direction, start age, luck pillars, conception pillar (and 真太阳时 with a place)", runPillars},
        {"bazi", "--surname S --given G [--sex 男|女] [--calendar 公历|农历] [--year Y] [--month M] [--day D] "
                 "[--hour \"午 12\"] [--minute 0] [--place P] [--longitude DEG] [--zi late|early] [--stdin] [--json]",
         "the report of the bazi page, line by line (and 真太阳时 with a place)", runBazi},
        {"bazi-times", "YEAR MONTH DAY [HOUR] [--from Y] [--to Y] [--zi late|early] [--json]",
         "every birth period (Beijing time, start included, end not) that gives the pillars, e.g. 甲子 丙寅 戊辰 庚申",
         runBaziTimes},
        {"places", "TEXT", "birthplaces whose name or pinyin begins with TEXT: name, where, longitude, latitude", runPlaces},
        {"strength", "[--sex 男|女] [--calendar 公历|农历] [--year Y] [--month M] [--day D] [--hour \"午 12\"] "
                     "[--minute 0] [--place P] [--longitude DEG] [--zi late|early]",
         "shares of 木 火 土 金 水 in percent, the day master 强|弱 and the favourable elements (喜用)", runStrength},
        {"number", "N", "fortune of any number: 状态, 吉凶, 具体表现, one per line", runNumber},
        {"qq", "N", "fortune of a QQ number: 状态, 吉凶, 具体表现, one per line", runQq},
        {"mobile", "N", "fortune of a mobile number: 状态, 吉凶, 具体表现, one per line", runMobile},
        {"love", "MAN WOMAN", "the compatibility of two names", runLove},
        {"gbstrokes", "TEXT", "each character with its simplified stroke count (0 outside GB2312 hanzi)", runGbStrokes},
        {"initials", "TEXT [--full] [--unknown]", "the text spelled in pinyin first letters (--full: syllables)", runInitials},
        {"netname", "NAME", "the personality of a net name (an empty line when none applies)", runNetName},
        {"wuxing", "TEXT", "the elements of up to five characters, as the five-element window shows them", runWuxing},
        {"calendar-day", "FROM [TO]", "the calendar window's annotations of each day FROM … TO (YYYY-MM-DD)", runCalendarDay},
        {"calendar", "YYYY-MM", "one month as the calendar window draws it", runCalendarMonth},
        {"almanac", "YYYY-MM-DD | --stdin [--json]", "the almanac entry of a day, as the almanac window shows it", runAlmanac},
        {"poems", "[--search TEXT]", "the dynasty/author tree: dynasty, author, au_num", runPoems},
        {"poem-list", "--author N [--search TEXT]", "an author's poems in the list's order: d_num, title", runPoemList},
        {"poem", "--id N", "the text of a poem", runPoem},
        {"poem-names", "--surname S --sex 男|女 [--length 双字名|单字名] (--text TEXT | --text-file F) [--bazi "
                       "--calendar 公历|农历 --year Y --month M --day D --hour H --minute MI] [--source | --recommend N]",
         "the names of the poem naming page, lowest score first", runPoemNames},
        {"poem-names", "--surname S --sex 男|女 [--length 双字名|单字名] [--collection C] --recommend N",
         "the best names from the lines of the poem library or one collection, each with its line, title, "
         "author and dynasty", runPoemNames},
        {"poem-search", "--text TEXT [--page N]", "the poems whose author, title or text holds TEXT, best known "
         "first, 20 a page: d_num, dynasty, author, title, line", runPoemSearch},
        {"article", "CID", "the title and text of a knowledge article (a1, XM018 …); status 1 when there is none", runArticle},
        {"omen", "PAGE", "the omen table of page 0 … 6 (sneezing, hot face, startled heart, barking dog, "
                         "twitching eye, hot ears, ringing ears)", runOmen},
        {"english-names", "[--sex 男|女]", "the English given names of one sex: name, transliteration, meaning", runEnglishNames},
        {"nicknames", "[--sex 男|女] [--pattern 宝宝型|小宝型|阿宝型|宝儿型|宝娃型] [--calendar 公历|农历] [--year Y] "
                      "[--month M] [--day D] [--hour H] [--minute MI]",
         "nicknames of a pattern for a child, those of the elements the chart lacks first", runNicknames},
        {"plans", "--surname S [--length 双字名|单字名] [--fixed C] [--position 第二字|第三字] [--min N | --no-min]",
         "the stroke plans of the naming page, \"电脑全自动\" first", runPlans},
        {"names", "--surname S --sex 男|女 [options of plans] [--plan ITEM] [--pick N | --no-pick] "
                  "[--elements 木水] [--picked | --recommend N]",
         "the classic search: every name line in the order produced", runNames},
        {"list-names", "--surname S --sex 男|女 [--mode list|idiom] [--length 双字名|单字名] [--plan ITEM] [--fixed C] "
                       "[--position 第二字|第三字] [--min N | --no-min] [--elements 木水] [--page K | --all | --recommend N]",
         "a page of the list or idiom mode's grid (or --all rows), nine tab-separated columns", runListNames},
        {"idioms", "", "the idiom list of the idiom mode, one idiom a line", runIdioms},
        {"compare", "--surname S --given G1,G2,… [--sex 男|女] [birth options of analyse] [--pdf FILE]",
         "shortlisted names side by side, tab-separated with a header line (--pdf: the printable comparison)",
         runCompare},
        {"quality", "--surname S --given G [--sex 男|女] [--json]",
         "the 音形义 judgement of a name: its score, each check and each character's reading and gloss", runQuality},
    };
    return all;
}

namespace {

// Prints a header, then two lines per command, with the synopsis indented two spaces and the
// summary six, then a footer. It is written to stdout for an explicit help request and to stderr
// when no command was given.
void printHelp(QTextStream& out)
{
    out << "jiaming-cli: the command-line front door of 嘉名 (names, scores and birth charts)\n\n"
           "usage: jiaming-cli COMMAND [ARGUMENTS]\n"
           "       jiaming-cli --help | --version\n\n"
           "commands:\n";
    for (const Command& c : commands()) {
        // Names are built from Latin-1, while usage and summary are decoded from UTF-8 because
        // they contain Chinese text.
        const QString synopsis = QString::fromLatin1(c.name) + (*c.usage ? " " + QString::fromUtf8(c.usage) : QString());
        out << "  " << synopsis << "\n      " << QString::fromUtf8(c.summary) << '\n';
    }
    // The exit statuses listed here are the ones the handlers return through kExitOk, kExitFailure
    // and kExitUsage.
    out << "\n--json answers with one JSON object a line; --stdin reads one input a line (see the README).\n"
           "The knowledge files are read from the folder of the executable.\n"
           "Exit status: 0 done, 1 a file could not be read, 2 bad arguments or refused input.\n";
}

}  // namespace

// Handles the command line without the program name. It answers help and version itself, otherwise
// hands the arguments after the command name to the first handler whose name matches.
int runCli(const QStringList& args, CliStreams io)
{
    // An empty command line is treated as bad arguments: help goes to stderr and the status is
    // kExitUsage, unlike an explicit help request.
    if (args.isEmpty()) {
        printHelp(io.err);
        return kExitUsage;
    }
    const QString& first = args.front();
    // Three spellings ask for help. Each prints to stdout and exits with kExitOk.
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp(io.out);
        return kExitOk;
    }
    if (first == "--version") {
        // The version is whatever the application set on QCoreApplication.
        io.out << "jiaming-cli " << QCoreApplication::applicationVersion() << '\n';
        return kExitOk;
    }
    // The lookup is a linear search in table order. args.mid(1) drops the command name, so
    // handlers see only their own arguments.
    for (const Command& c : commands())
        if (first == QLatin1String(c.name)) return c.run(args.mid(1), io);
    // An unmatched name is echoed back with a pointer to --help, and the exit is kExitUsage.
    io.err << "unknown command: " << first << " (see jiaming-cli --help)\n";
    return kExitUsage;
}
