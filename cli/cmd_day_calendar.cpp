// calendar-day, calendar and almanac: the calendar window and the almanac window without a display.
#include "cli/cmd_day_calendar.h"

#include "calendar/almanac_lookup.h"
#include "calendar/calendar_annotations.h"
#include "calendar/calendar_month.h"
#include "calendar/calendar_year_info.h"
#include "cli/options.h"
#include "cli/script_forms.h"
#include "data/date_text.h"
#include "data/db_error.h"

#include <QDate>
#include <QJsonArray>

// Reads one or two dates, rejects a bad date, a reversed range and years outside the calendar's
// span, then prints one tab-separated line for each day from FROM to TO, both included. Each line
// has nine fields: date text, lunar code, month text, day text, lunar festival, solar festival,
// solar term, zodiac and sign.
int runCalendarDay(const QStringList& args, CliStreams io)
{
    const char* synopsis = "calendar-day FROM [TO]";
    if (args.size() != 1 && args.size() != 2) return usage(io, synopsis);
    const auto from = parseDateText(args[0]);
    if (!from) return usage(io, synopsis, from.error());
    // With FROM alone, TO is the same parsed value, so the loop below prints exactly one line.
    const auto to = args.size() == 2 ? parseDateText(args[1]) : from;
    if (!to) return usage(io, synopsis, to.error());
    // Without this check a reversed range would print nothing and still end with kExitOk.
    if (*to < *from) return usage(io, synopsis, QStringLiteral("TO comes before FROM"));
    // The window's own tables know only these years; outside them every annotation would be blank.
    if (from->year() < kCalendarFirstYear || to->year() > kCalendarLastYear)
        return usage(io, synopsis, QStringLiteral("the calendar shows the years %1 … %2").arg(kCalendarFirstYear).arg(kCalendarLastYear));
    // The bound is inclusive, and QDate::addDays carries the walk across month and year ends. FROM
    // to FROM+2 prints three lines.
    for (QDate d = *from; d <= *to; d = d.addDays(1)) {
        // The field order is the column order of the output. SolarFestivalOf and SignOfDay take
        // the day of the month as well as the date.
        const QStringList fields = {dateText(d), QString::number(CalendarLunarCode(d)), CalendarMonthText(d),
                                    CalendarDayText(d), LunarFestivalOf(d), SolarFestivalOf(d.day(), d),
                                    TermNameOf(d), ZodiacOfDate(d), SignOfDay(d.day(), d)};
        io.out << fields.join(u'\t') << '\n';
    }
    return kExitOk;
}

// Parses "YYYY-MM" by hand and prints a header line with year, month and zodiac. It then prints
// one line for each day note of that month: date, weekday heading, note text and colour name.
int runCalendarMonth(const QStringList& args, CliStreams io)
{
    const char* synopsis = "calendar YYYY-MM";
    if (args.size() != 1) return usage(io, synopsis);
    // Only exactly two parts are read. "2024" gives one part, so both ok flags stay false and the
    // check below rejects it. "2024-13" splits fine but fails the month range. "2024-1" passes,
    // because toInt reads 1.
    const QStringList parts = args[0].trimmed().split(u'-');
    bool yearOk = false, monthOk = false;
    const int year = parts.size() == 2 ? parts[0].toInt(&yearOk) : 0;
    const int month = parts.size() == 2 ? parts[1].toInt(&monthOk) : 0;
    if (!yearOk || !monthOk || month < 1 || month > 12) return usage(io, synopsis, QStringLiteral("'%1' is no month").arg(args[0]));
    if (year < kCalendarFirstYear || year > kCalendarLastYear)
        return usage(io, synopsis, QStringLiteral("the calendar shows the years %1 … %2").arg(kCalendarFirstYear).arg(kCalendarLastYear));

    // The month view is asked for by its first day. Its year, month and zodiac form the header
    // line.
    const CalendarMonthView view = CalendarMonthOf(QDate(year, month, 1));
    io.out << view.year << '\t' << view.month << '\t' << view.zodiac << '\n';
    for (const CalendarDayNote& note : view.days) {
        // Each note carries only a day of the month, so the full date is rebuilt from the
        // requested year and month.
        const QDate d(year, month, note.day);
        io.out << dateText(d) << '\t' << WeekdayHeading(d.dayOfWeek()) << '\t' << note.text << '\t'
               << DayNoteColourName(note.colour) << '\n';
    }
    return kExitOk;
}

namespace {

// The almanac entry of "YYYY-MM-DD"; a knowledge file that cannot be read throws DbError.
Expected<Answer, QString> almanacAnswer(const QString& text)
{
    // Only the three-part shape is checked here. CheckAlmanacDate judges the parts themselves and
    // supplies the error text for a bad date.
    const QStringList parts = text.trimmed().split(u'-');
    if (parts.size() != 3) return unexpected(QStringLiteral("give the date as YYYY-MM-DD"));
    const auto request = CheckAlmanacDate(parts[0], parts[1], parts[2]);
    if (!request) return unexpected(request.error());
    // A valid date with no page gives a refusal message instead of an empty answer. A DbError from
    // the lookup is not caught here and reaches the caller.
    const auto page = LookupAlmanac(*request);
    if (!page) return unexpected(QStringLiteral("黄历中没有%1这一天").arg(request->text));
    Answer a;
    // The text answer puts the label first, followed by the page's lines. The JSON answer keeps
    // date, label and lines as separate keys.
    a.lines << page->label << page->lines;
    a.json = {{"date", dateText(request->date)}, {"label", page->label}, {"lines", QJsonArray::fromStringList(page->lines)}};
    return a;
}

}  // namespace

// Has two forms. With --stdin, runBatch applies almanacAnswer to each input line. Otherwise the
// single date is answered as text, or as JSON with --json. Refused dates exit with kExitUsage and
// unreadable knowledge files with kExitFailure.
int runAlmanac(const QStringList& arguments, CliStreams io)
{
    const char* synopsis = "almanac YYYY-MM-DD [--json] | almanac --stdin [--json]";
    // A copy is made because takeScriptForms removes the script switches from the list it is
    // given.
    QStringList args = arguments;
    const ScriptForms forms = takeScriptForms(args);
    // Batch mode accepts no other argument. Anything left over after the switches are removed gets
    // the synopsis.
    if (forms.batch) return args.isEmpty() ? runBatch(io, forms.json, almanacAnswer) : usage(io, synopsis);
    if (args.size() != 1) return usage(io, synopsis);
    // A wrongly shaped argument gets the full synopsis here. Shape errors caught inside
    // almanacAnswer would print only a short message.
    if (args[0].trimmed().split(u'-').size() != 3) return usage(io, synopsis);
    try {
        const auto answer = almanacAnswer(args[0]);
        // A date that is well formed but refused goes to stderr as bad input, not as a file
        // failure.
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
