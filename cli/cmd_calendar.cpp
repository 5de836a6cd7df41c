// lunar, solar, sign, bone, terms, pillars and bazi: the calendar and the four pillars.
#include "cli/cmd_calendar.h"

#include "calendar/bazi_cast.h"
#include "calendar/beijing_time.h"
#include "calendar/bazi_report.h"
#include "calendar/missing_elements.h"
#include "calendar/bone_weight.h"
#include "calendar/boundary_warnings.h"
#include "calendar/constellation.h"
#include "calendar/luck_cycle.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "calendar/lunar_text.h"
#include "calendar/solar_term_names.h"
#include "calendar/unknown_hour.h"
#include "cli/options.h"
#include "cli/script_forms.h"
#include "data/date_text.h"
#include "data/db_error.h"
#include "data/query.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <optional>

namespace {

// The one date argument of lunar and sign.
std::optional<QDate> dateArgument(const QStringList& args, CliStreams io, const char* synopsis)
{
    // Any count other than one prints the bare synopsis; a date that does not parse prints the
    // synopsis with the parser's message.
    if (args.size() != 1) {
        usage(io, synopsis);
        return std::nullopt;
    }
    const auto date = parseDateText(args.front());
    if (!date) {
        usage(io, synopsis, date.error());
        return std::nullopt;
    }
    return *date;
}

// Parses the date, converts it with SolarToLunar and builds both the tab-separated line and the
// JSON object; a null LunarDate means the date lies outside the lunar table and becomes the error.
Expected<Answer, QString> lunarAnswer(const QString& text)
{
    const auto date = parseDateText(text);
    if (!date) return unexpected(date.error());
    const LunarDate l = SolarToLunar(*date);
    if (l.isNull()) return unexpected(QStringLiteral("%1 is outside the lunar table (1900-01-31 … 2100-12-31)").arg(dateText(*date)));
    const QString lunarText = LunarYearText(l.Year - 1864) + LunarMonthReportText(l.Month, l.IsLeap) + LunarDayText(l.Day);
    Answer a;
    // Fields in order: lunar year, month, day, leap flag as 1 or 0, and the Chinese text of the
    // date.
    a.lines << QStringList{QString::number(l.Year), QString::number(l.Month), QString::number(l.Day),
                           QString::number(l.IsLeap ? 1 : 0), lunarText}
                   .join(u'\t');
    a.json = {{"date", dateText(*date)}, {"lunarYear", l.Year}, {"lunarMonth", l.Month}, {"lunarDay", l.Day},
              {"leap", l.IsLeap}, {"text", lunarText}};
    return a;
}

// YEAR MONTH DAY [leap] as separate arguments (or the blank-separated words of a batch line).
Expected<Answer, QString> solarAnswer(const QStringList& args)
{
    // The arguments are checked as numbers and a leap flag before any lunar conversion is
    // attempted.
    if (args.size() != 3 && args.size() != 4) return unexpected(QStringLiteral("give YEAR MONTH DAY [leap]"));
    const auto year = integer(args[0]), month = integer(args[1]), day = integer(args[2]);
    if (!year || !month || !day) return unexpected(QStringLiteral("YEAR, MONTH and DAY must be integers"));
    bool leap = false;
    if (args.size() == 4) {
        // Only the exact texts "0" and "1" are accepted; "true" or a padded "1" is refused.
        if (args[3] != "0" && args[3] != "1") return unexpected(QStringLiteral("leap must be 0 or 1"));
        leap = args[3] == "1";
    }
    // Month and day below 1 have no solar day; the conversion itself would count back from the month.
    const LunarDate lunar{*year, *month, *day, leap};
    // The error quotes the year range as kLunarFirstYear + 1 … kLunarLastYear − 1, one year inside
    // each end of those constants.
    if (*month < 1 || *day < 1 || !IsValidLunarDate(lunar))
        return unexpected(QStringLiteral("no lunar date %1-%2-%3%4 (lunar years %5 … %6)")
                              .arg(*year).arg(*month).arg(*day).arg(leap ? QStringLiteral(" leap") : QString())
                              .arg(kLunarFirstYear + 1).arg(kLunarLastYear - 1));
    const QString date = dateText(LunarToSolar(lunar));
    Answer a;
    a.lines << date;
    a.json = {{"lunarYear", *year}, {"lunarMonth", *month}, {"lunarDay", *day}, {"leap", leap}, {"date", date}};
    return a;
}

// Splits on spaces only and drops empty words, so several spaces between words count as one; tabs
// are not separators.
QStringList wordsOf(const QString& line) { return line.split(u' ', Qt::SkipEmptyParts); }

}  // namespace

// runOneOrBatch takes one date argument or, with --stdin, one date per line, each answered by
// lunarAnswer.
int runLunar(const QStringList& arguments, CliStreams io)
{
    return runOneOrBatch(arguments, io, "lunar YYYY-MM-DD [--json] | lunar --stdin [--json]", lunarAnswer);
}

int runSolar(const QStringList& arguments, CliStreams io)
{
    const char* synopsis = "solar YEAR MONTH DAY [leap] [--json] | solar --stdin [--json]";
    QStringList args = arguments;
    const ScriptForms forms = takeScriptForms(args);
    // With --stdin no further argument is allowed; each input line is split into words and handled
    // like the command-line arguments.
    if (forms.batch)
        return args.isEmpty() ? runBatch(io, forms.json, [](const QString& line) { return solarAnswer(wordsOf(line)); })
                              : usage(io, synopsis);
    // A wrong argument count prints the bare synopsis here, before solarAnswer would give its own
    // message.
    if (args.size() != 3 && args.size() != 4) return usage(io, synopsis);
    const auto answer = solarAnswer(args);
    if (!answer) return usage(io, synopsis, answer.error());
    printAnswer(io, *answer, forms.json);
    return kExitOk;
}

int runSign(const QStringList& args, CliStreams io)
{
    // dateArgument has already printed the usage text, so only the exit code is left to return.
    const auto date = dateArgument(args, io, "sign YYYY-MM-DD");
    if (!date) return kExitUsage;
    io.out << ConstellationOf(*date) << '\n';
    return kExitOk;
}

int runBone(const QStringList& args, CliStreams io)
{
    const char* synopsis = "bone YEAR MONTH DAY HOUR";
    if (args.size() != 4) return usage(io, synopsis);
    // The weight tables hold the lunar years of the birth forms, months 1 … 12, days 1 … 30 and the
    // clock hours; a value without a row would weigh nothing and give a wrong total.
    const QString faults[] = {rangeFault(QStringLiteral("YEAR"), args[0], kFirstTableYear, kLastTableYear),
                              rangeFault(QStringLiteral("MONTH"), args[1], 1, 12), rangeFault(QStringLiteral("DAY"), args[2], 1, 30),
                              rangeFault(QStringLiteral("HOUR"), args[3], 0, 23)};
    // The first non-empty fault wins, checked in the order YEAR, MONTH, DAY, HOUR.
    for (const QString& fault : faults)
        if (!fault.isEmpty()) return usage(io, synopsis, fault);
    try {
        // Parts 0, 1 and 2 are asked for in turn, and a part without a line prints nothing; the
        // arguments are trimmed as rangeFault accepted them.
        for (int part = 0; part < 3; ++part)
            if (const auto line = BoneWeightLine(args[0].trimmed(), args[1].trimmed(), args[2].trimmed(), args[3].trimmed(), part))
                io.out << *line << '\n';
    } catch (const ActionAbandoned&) {
        // Any unreadable weight table ends the command with kExitFailure after naming the database
        // file.
        io.err << "the bone-weight tables of " << dbFileName(Db::Dream) << " cannot be read\n";
        return kExitFailure;
    }
    return kExitOk;
}

namespace {

// The terms of one year as the table JQ records them, 小寒 first.
Expected<Answer, QString> termsAnswer(const QString& yearText)
{
    // Reads every row of table JQ for the year, numbers each by SolarTermIndex of its name and
    // orders them by that number.
    const auto year = integer(yearText);
    if (!year) return unexpected(QStringLiteral("YEAR must be an integer"));
    struct Row {
        int index;
        QString name, moment;
    };
    std::vector<Row> rows;
    Query q(Db::Tgcode);
    for (q.open(QStringLiteral("select JQ, SJ from JQ where YearA = ?"), *year); !q.atEnd(); q.next())
        rows.push_back({SolarTermIndex(q.field(0).asText()), q.field(0).asText(), q.field(1).asText()});
    // Stable sorting keeps the query's order among rows whose names give the same index.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.index < b.index; });
    // A year with no rows in JQ is an error for that one answer; in batch mode the next line still
    // runs.
    if (rows.empty()) return unexpected(QStringLiteral("no solar terms recorded for %1").arg(*year));
    Answer a;
    QJsonArray terms;
    for (const Row& r : rows) {
        a.lines << r.name + u'\t' + r.moment;
        terms.append(QJsonObject{{"index", r.index}, {"name", r.name}, {"moment", r.moment}});
    }
    a.json = {{"year", *year}, {"terms", terms}};
    return a;
}

}  // namespace

// Same one-or-batch pattern as lunar, with a year instead of a date.
int runTerms(const QStringList& arguments, CliStreams io)
{
    return runOneOrBatch(arguments, io, "terms YEAR [--json] | terms --stdin [--json]", termsAnswer);
}

namespace {

// What every chart of a pillars command shares: the options besides the birth moment.
struct ChartOptions {
    // Defaults when no option is given: 男, no birthplace, late zi and the classic luck start.
    Sex sex = Sex::Male;
    // Empty means no true-solar-time correction: the chart keeps the clock time as entered.
    std::optional<BirthLongitude> place;
    bool earlyZi = false;
    LuckStartMethod luck = LuckStartMethod::Classic;
};

// The birth moment of a pillars command.
struct BirthMoment {
    QDate date;
    // Both stay 0 when the hour is unknown.
    int hour = 0, minute = 0;
    bool hourKnown = true;  // false: "--hour unknown", a chart of three pillars
};

// Parses a date and also requires its year to lie in kFirstTableYear … kLastTableYear, the range
// the chart tables cover.
Expected<QDate, QString> chartDate(const QString& text)
{
    const auto date = parseDateText(text);
    if (!date) return unexpected(date.error());
    // rangeFault checks texts, so the parsed year is turned back into a string for it.
    if (const QString fault = rangeFault(QStringLiteral("the year of the date"), QString::number(date->year()),
                                         kFirstTableYear, kLastTableYear);
        !fault.isEmpty())
        return unexpected(fault);
    return *date;
}

// An unknown hour returns before the minute is read, so any minute text is ignored; otherwise both
// must be integers, the hour 0 … 23 and the minute 0 … 59.
Expected<BirthMoment, QString> birthMoment(const QString& dateText, const QString& hourText, const QString& minuteText)
{
    const auto date = chartDate(dateText);
    if (!date) return unexpected(date.error());
    if (IsUnknownHour(hourText)) return BirthMoment{*date, 0, 0, false};
    const auto hour = integer(hourText), minute = integer(minuteText);
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return unexpected(QStringLiteral("the hour must be 0 … 23 and the minute 0 … 59"));
    return BirthMoment{*date, *hour, *minute};
}

// A batch line: "YYYY-MM-DD", "YYYY-MM-DD H" or "YYYY-MM-DD H:MM" (a "T" may join date and time).
Expected<BirthMoment, QString> birthMomentOfLine(const QString& line)
{
    QString text = line;
    // "2000-01-02T08:30" becomes "2000-01-02 08:30": a T at position 10 is replaced only when
    // something follows it.
    if (text.size() > 10 && text[10] == u'T') text[10] = u' ';
    const QStringList words = wordsOf(text);
    if (words.size() > 2) return unexpected(QStringLiteral("give YYYY-MM-DD [H:MM]"));
    // A line with no time gives hour 0, minute 0; "8" alone splits into one part and gets minute
    // "0" below.
    const QStringList time = words.size() == 2 ? words[1].split(u':') : QStringList{"0", "0"};
    // "8:30:00" is refused, since seconds are not part of a birth time.
    if (time.size() > 2) return unexpected(QStringLiteral("give the time as H:MM"));
    return birthMoment(words.front(), time.front(), time.size() == 2 ? time[1] : QStringLiteral("0"));
}

// A warning for scripts: kind (jie, hour, midnight), name, boundary, secondsAfter, otherPillars.
QJsonObject boundaryJson(const BoundaryWarning& w)
{
    // Indexed by int(w.kind), so the order here must follow the enumerators of BoundaryKind.
    static const char* const kKinds[] = {"jie", "hour", "midnight"};
    // Only a 节 boundary is printed with MomentText; the hour and midnight boundaries are printed
    // as plain date and time to the second.
    const QString boundary = w.kind == BoundaryKind::Jie ? MomentText(w.boundary)
                                                         : w.boundary.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return {{"kind", kKinds[int(w.kind)]}, {"name", w.name}, {"boundary", boundary}, {"secondsAfter", w.secondsAfter},
            {"otherPillars", ChartPillarsText(w.other)}};
}

// Casts the chart and lays it out twice: text lines for people and a JSON object for scripts, with
// true solar time and boundary warnings added when they apply.
Answer pillarsAnswer(const BirthMoment& birth, const ChartOptions& options)
{
    // With an unknown hour the place and zi options play no part, since the three-pillar chart is
    // cast at noon of the date as entered.
    const BaziChart c =
        birth.hourKnown
            ? CastBaziChart(ChartMomentAt(birth.date, QTime(birth.hour, birth.minute), options.place, options.earlyZi),
                            options.sex, options.luck)
            : CastThreePillarChart(birth.date, options.sex, options.luck);
    const QString direction = c.Backward ? QStringLiteral("逆") : QStringLiteral("顺");
    Answer a;
    // Line order: the four pillars, the luck direction, the start age, the luck pillars, the
    // conception pillar, then the start of the luck.
    a.lines << c.yearPillar.text() + u' ' + c.monthPillar.text() + u' ' + c.dayPillar.text() + u' ' + HourPillarText(c)
            << direction << QString::number(c.StartAge) << LuckPillarsTextOf(c.LuckPillars) << c.Conception.text()
            << QStringLiteral("起运\t") + LuckStartText(c.Start);
    QJsonArray luck;
    for (const Pillar& p : c.LuckPillars) luck.append(p.text());
    // time and hour are JSON null for a three-pillar chart, so scripts can tell an unknown hour
    // from midnight.
    a.json = {{"date", dateText(birth.date)},
              {"time", birth.hourKnown ? QJsonValue(QTime(birth.hour, birth.minute).toString(QStringLiteral("HH:mm"))) : QJsonValue()},
              {"sex", SexText(options.sex)},
              {"year", c.yearPillar.text()},
              {"month", c.monthPillar.text()},
              {"day", c.dayPillar.text()},
              {"hour", HasHourPillar(c) ? QJsonValue(c.hourPillar.text()) : QJsonValue()},
              {"luckDirection", direction},
              {"startAge", c.StartAge},
              {"luckStart", LuckStartText(c.Start)},
              {"luckPillars", luck},
              {"conception", c.Conception.text()}};
    // Only a chart cast for a place carries a corrected moment; its time is then printed as the
    // true solar time.
    if (c.moment.place) {
        const QString solarTime = c.moment.time.toString(QStringLiteral("HH:mm"));
        a.lines << QStringLiteral("真太阳时\t") + solarTime;
        a.json.insert(QStringLiteral("trueSolarTime"), solarTime);
    }
    QJsonArray warnings;
    // Each warning becomes both a text line and a JSON object; the warnings key is written even
    // when the list is empty.
    for (const BoundaryWarning& w : BoundaryWarningsOf(c)) {
        a.lines << BoundaryWarningLine(w);
        warnings.append(boundaryJson(w));
    }
    a.json.insert(QStringLiteral("warnings"), warnings);
    return a;
}

}  // namespace

// Every option shared by all charts is checked before the batch and single forms part, so a bad
// --sex, --zi, --luck or place stops the command before any line is read.
int runPillars(const QStringList& arguments, CliStreams io)
{
    const char* synopsis = "pillars --date YYYY-MM-DD [--hour H|unknown] [--minute M] [--sex 男|女] [--place P] [--longitude DEG] "
                           "[--zi late|early] [--luck classic|minutes|proportional] [--json] | pillars --stdin [options but --date, --hour, --minute] [--json]";
    QStringList args = arguments;
    const ScriptForms forms = takeScriptForms(args);
    const auto options = parseOptions(args, {"date", "hour", "minute", "sex", "place", "longitude", "zi", "luck"});
    if (!options) return usage(io, synopsis, options.error());
    const QString sex = options->value("sex", QStringLiteral("男")).trimmed();
    if (sex != QStringLiteral("男") && sex != QStringLiteral("女")) return usage(io, synopsis, QStringLiteral("--sex must be 男 or 女"));
    const QString zi = options->value("zi", QStringLiteral("late")).trimmed();
    if (zi != QStringLiteral("late") && zi != QStringLiteral("early")) return usage(io, synopsis, QStringLiteral("--zi must be late or early"));
    const auto luck = LuckStartMethodNamed(options->value("luck", QStringLiteral("classic")));
    if (!luck) return usage(io, synopsis, QStringLiteral("--luck must be classic, minutes or proportional"));
    // A place fault goes to the error stream without the synopsis, with the usage exit code.
    const auto place = BirthLongitudeOf(options->value("place"), options->value("longitude"));
    if (!place) {
        io.err << place.error() << '\n';
        return kExitUsage;
    }
    const ChartOptions chart{SexOfText(sex), *place, zi == QStringLiteral("early"), *luck};

    if (forms.batch) {
        // In batch mode the date and time come only from each line, so these three options are
        // refused.
        if (options->contains("date") || options->contains("hour") || options->contains("minute"))
            return usage(io, synopsis, QStringLiteral("with --stdin each line gives the date and time"));
        // The lambda holds chart by reference; it stays valid because runBatch returns before
        // runPillars does.
        return runBatch(io, forms.json, [&](const QString& line) -> Expected<Answer, QString> {
            const auto birth = birthMomentOfLine(line);
            if (!birth) return unexpected(birth.error());
            return pillarsAnswer(*birth, chart);
        });
    }
    if (!options->contains("date")) return usage(io, synopsis, QStringLiteral("--date is required"));
    // The date is checked alone first so that its own message reaches the user; after that a
    // birthMoment failure can only come from the hour or minute, hence the fixed message.
    const auto date = chartDate(options->value("date"));
    if (!date) return usage(io, synopsis, date.error());
    // A missing --hour or --minute counts as 0.
    const auto birth = birthMoment(options->value("date"), options->value("hour", "0"), options->value("minute", "0"));
    if (!birth) return usage(io, synopsis, QStringLiteral("--hour must be 0 … 23 or unknown and --minute 0 … 59"));
    printAnswer(io, pillarsAnswer(*birth, chart), forms.json);
    return kExitOk;
}

namespace {

// The bazi report of one birth, or the fault; a knowledge file that cannot be read throws DbError.
Expected<Answer, QString> baziAnswer(const BaziReportInput& in)
{
    // The report is built against today's date; a refusal, date error or failure becomes the
    // line's error text, while an unreadable knowledge file is raised as DbError.
    const Report report = buildBaziReport(in, QDate::currentDate());
    switch (report.end) {
    case ReportEnd::Complete:
        break;
    case ReportEnd::Abandoned:
        throw DbError(QStringLiteral("a knowledge file cannot be read; no report"));
    case ReportEnd::Refused:
    case ReportEnd::DateError:
    case ReportEnd::Failed:
        return unexpected(report.message);
    }
    Answer a;
    a.lines = report.lines;
    a.json.insert(QStringLiteral("lines"), QJsonArray::fromStringList(report.lines));
    // When a chart can be cast, its pillars are added to the JSON, with null for a missing hour
    // pillar.
    if (const auto chart = CastBirthChart(in.birth)) {
        a.json.insert(QStringLiteral("pillars"),
                      QJsonArray{chart->yearPillar.text(), chart->monthPillar.text(), chart->dayPillar.text(),
                                 HasHourPillar(*chart) ? QJsonValue(chart->hourPillar.text()) : QJsonValue()});
        // The true solar time line comes after all the report lines.
        if (chart->moment.place) {
            const QString time = chart->moment.time.toString(QStringLiteral("HH:mm"));
            a.lines << QStringLiteral("真太阳时\t") + time;
            a.json.insert(QStringLiteral("trueSolarTime"), time);
        }
    }
    return a;
}

// A batch line of bazi: "YYYY-MM-DD [H:MM]", the date in the calendar of --calendar.
Expected<BirthInfo, QString> birthOfLine(BirthInfo birth, const QString& line)
{
    // Starts from the birth built from the command-line options, so names, sex, calendar and place
    // carry over and only the date and time are replaced.
    QString text = line;
    if (text.size() > 10 && text[10] == u'T') text[10] = u' ';
    const QStringList words = wordsOf(text);
    // The date must split on '-' into exactly three parts; their values are checked below by
    // birthOptionsFault.
    const QStringList date = words.isEmpty() ? QStringList() : words.front().split(u'-');
    if (words.size() > 2 || date.size() != 3) return unexpected(QStringLiteral("give YYYY-MM-DD [H:MM]"));
    const QStringList time = words.size() == 2 ? words[1].split(u':') : QStringList{"0", "0"};
    if (time.size() > 2) return unexpected(QStringLiteral("give the time as H:MM"));
    birth.year = date[0];
    birth.month = date[1];
    birth.day = date[2];
    birth.hour = time[0];  // a number, or "unknown"
    birth.minute = time.size() == 2 ? time[1] : QStringLiteral("0");
    // The line's values are put in the shape of command-line options so that the same
    // birthOptionsFault check covers both forms.
    QMap<QString, QString> asOptions{{"year", birth.year}, {"month", birth.month}, {"day", birth.day},
                                     {"hour", birth.hour}, {"minute", birth.minute}};
    if (const QString fault = birthOptionsFault(asOptions); !fault.isEmpty()) return unexpected(fault);
    return birth;
}

}  // namespace

int runBazi(const QStringList& arguments, CliStreams io)
{
    const char* synopsis = "bazi --surname S --given G [--sex 男|女] [--calendar 公历|农历] [--year Y] [--month M] [--day D] "
                           "[--hour \"午 12\"] [--minute 0] [--place P] [--longitude DEG] [--zi late|early] "
                           "[--luck classic|minutes|proportional] [--json] [--stdin]";
    QStringList args = arguments;
    const ScriptForms forms = takeScriptForms(args);
    const auto options = parseOptions(args, {"surname", "given", "sex", "calendar", "year", "month", "day", "hour", "minute",
                                             "place", "longitude", "zi", "luck"});
    if (!options) return usage(io, synopsis, options.error());
    // The options are checked even in batch mode, since every line inherits the birth built from
    // them.
    if (const QString fault = birthOptionsFault(*options); !fault.isEmpty()) return usage(io, synopsis, fault);
    const auto luck = LuckStartMethodNamed(options->value("luck", QStringLiteral("classic")));
    if (!luck) return usage(io, synopsis, QStringLiteral("--luck must be classic, minutes or proportional"));
    BaziReportInput in;
    in.surname = options->value("surname");
    in.givenName = options->value("given");
    in.birth = birthFromOptions(*options);
    in.luckStart = *luck;

    if (forms.batch)
        return runBatch(io, forms.json, [&](const QString& line) -> Expected<Answer, QString> {
            const auto birth = birthOfLine(in.birth, line);
            if (!birth) return unexpected(birth.error());
            BaziReportInput lineInput = in;
            lineInput.birth = *birth;
            return baziAnswer(lineInput);
        });
    // For a single report a refusal or date fault exits with kExitUsage, and an unreadable
    // knowledge file with kExitFailure.
    try {
        const auto answer = baziAnswer(in);
        if (!answer) {
            io.err << answer.error() << '\n';
            return kExitUsage;
        }
        printAnswer(io, *answer, forms.json);
    } catch (const DbError& e) {
        io.err << e.message() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}
