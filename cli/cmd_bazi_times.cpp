/*
 * Runs the bazi-times command. Pillar words are taken up to the first "--" argument, and the rest
 * is parsed as options: a --from/--to year range within the table years, and the zi convention.
 * The pillars are checked before BirthPeriodsOf lists every matching birth period, printed as
 * tab-separated start and end lines or as one JSON line. Argument faults end in usage or
 * kExitUsage; a DbError from the search ends in kExitFailure.
 */
#include "cli/cmd_bazi_times.h"

#include "calendar/beijing_time.h"
#include "calendar/birth_periods.h"
#include "cli/options.h"
#include "cli/script_forms.h"
#include "data/db_error.h"

#include <QJsonArray>
#include <QJsonObject>

int runBaziTimes(const QStringList& arguments, CliStreams io)
{
    const char* synopsis = "bazi-times YEAR MONTH DAY [HOUR] [--from Y] [--to Y] [--zi late|early] [--json]";
    QStringList args = arguments;
    const ScriptForms forms = takeScriptForms(args);
    QStringList pillarTexts;
    while (!args.isEmpty() && !args.front().startsWith(QStringLiteral("--"))) pillarTexts << args.takeFirst();
    const auto options = parseOptions(args, {"from", "to", "zi"});
    if (!options) return usage(io, synopsis, options.error());
    const auto pillars = ChartPillarsOfTexts(pillarTexts);
    if (!pillars) return usage(io, synopsis, pillars.error());
    // Each bound is range-checked only when it is given; an absent one defaults below to the first
    // or last table year.
    for (const char* name : {"from", "to"})
        if (options->contains(name))
            if (const QString fault = rangeFault(QStringLiteral("--") + name, options->value(name), kFirstTableYear, kLastTableYear);
                !fault.isEmpty())
                return usage(io, synopsis, fault);
    const int from = integer(options->value("from")).value_or(kFirstTableYear);
    const int to = integer(options->value("to")).value_or(kLastTableYear);
    if (to < from) return usage(io, synopsis, QStringLiteral("--to comes before --from"));
    const QString zi = options->value("zi", QStringLiteral("late")).trimmed();
    if (zi != QStringLiteral("late") && zi != QStringLiteral("early")) return usage(io, synopsis, QStringLiteral("--zi must be late or early"));
    // This fault goes to the error stream without the synopsis, still with the usage exit code.
    if (const QString fault = ChartPillarsFault(*pillars); !fault.isEmpty()) {
        io.err << fault << '\n';
        return kExitUsage;
    }

    std::vector<BirthPeriod> periods;
    try {
        // The period search runs only after every argument check has passed; the zi option reaches
        // it as a flag, true only for "early".
        periods = BirthPeriodsOf(*pillars, from, to, zi == QStringLiteral("early"));
    } catch (const DbError& e) {
        io.err << e.message() << '\n';
        return kExitFailure;
    }
    if (forms.json) {
        QJsonArray list;
        for (const BirthPeriod& p : periods) list.append(QJsonObject{{"start", MomentText(p.start)}, {"end", MomentText(p.end)}});
        io.out << jsonLine({{"from", from}, {"to", to}, {"zi", zi}, {"periods", list}}) << '\n';
        return kExitOk;
    }
    for (const BirthPeriod& p : periods) io.out << MomentText(p.start) << '\t' << MomentText(p.end) << '\n';
    return kExitOk;
}
