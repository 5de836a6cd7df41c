/*
 * Takes the two script flags out of a command's arguments, then either answers the one remaining
 * argument or, with --stdin, answers every line of standard input through runBatch. Both paths
 * call the command's AnswerOf. A fault of the input gives status 2, and a DbError gives status 1.
 * The batch goes on past input faults but stops at the first DbError.
 */
#include "cli/script_forms.h"

#include "cli/options.h"
#include "data/db_error.h"

#include <QJsonDocument>

ScriptForms takeScriptForms(QStringList& args)
{
    ScriptForms forms;
    // removeAll returns how many copies it dropped, so a repeated flag still counts once. The
    // flags are gone before the remaining arguments are counted.
    forms.json = args.removeAll(QStringLiteral("--json")) > 0;
    forms.batch = args.removeAll(QStringLiteral("--stdin")) > 0;
    return forms;
}

QString jsonLine(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void printAnswer(CliStreams io, const Answer& answer, bool json)
{
    if (json) {
        io.out << jsonLine(answer.json) << '\n';
        return;
    }
    for (const QString& line : answer.lines) io.out << line << '\n';
}

int runBatch(CliStreams io, bool json, const AnswerOf& answerOf)
{
    if (!io.in) {
        io.err << "--stdin: no standard input\n";
        return kExitUsage;
    }
    int status = kExitOk;
    qint64 number = 0;
    QString line;
    try {
        while (io.in->readLineInto(&line)) {
            ++number;
            const QString input = line.trimmed();
            if (input.isEmpty()) continue;
            const auto answer = answerOf(input);
            if (!answer) {
                io.err << "line " << number << ": " << answer.error() << '\n';
                // A bad line only marks the run as status 2, and later lines are still answered.
                status = kExitUsage;
                continue;
            }
            if (json) {
                QJsonObject object = answer->json;
                object.insert(QStringLiteral("line"), number);
                object.insert(QStringLiteral("input"), input);
                io.out << jsonLine(object) << '\n';
            } else {
                // Joining with tabs keeps one output line per input line even when an answer has
                // several lines.
                io.out << input << '\t' << answer->lines.join(u'\t') << '\n';
            }
        }
    } catch (const DbError& e) {
        // number is the line being answered when the knowledge file failed. Answers already
        // printed stay printed.
        io.err << "line " << number << ": " << e.message() << '\n';
        return kExitFailure;
    }
    return status;
}

int runOneOrBatch(const QStringList& arguments, CliStreams io, const char* synopsis, const AnswerOf& answerOf)
{
    QStringList args = arguments;
    const ScriptForms forms = takeScriptForms(args);
    try {
        // With --stdin any further argument is a usage error, since the inputs come from standard
        // input.
        if (forms.batch) return args.isEmpty() ? runBatch(io, forms.json, answerOf) : usage(io, synopsis);
        if (args.size() != 1) return usage(io, synopsis);
        const auto answer = answerOf(args.front());
        // The input's fault is passed to usage to be shown with the synopsis.
        if (!answer) return usage(io, synopsis, answer.error());
        printAnswer(io, *answer, forms.json);
    } catch (const DbError& e) {
        io.err << e.message() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}
