// The two forms every calendar command offers to scripts: --json, one JSON object per answer on a line
// of its own, and --stdin, one input per line of standard input, so a hundred thousand dates are one
// process. A command states how it answers one input; these functions print the answer in the form
// asked for and walk the batch.
#pragma once

#include "cli/command.h"
#include "data/expected.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

struct ScriptForms {
    bool json = false;   // --json
    bool batch = false;  // --stdin
};

// Takes --json and --stdin out of args, wherever they stand.
ScriptForms takeScriptForms(QStringList& args);

// One answer to one input: the lines people read and the object scripts read.
struct Answer {
    QStringList lines;
    QJsonObject json;
};

// The answer, or what is wrong with the input (a fault of the input, exit status 2). A knowledge
// file that cannot be read throws DbError, which ends the batch with status 1.
using AnswerOf = std::function<Expected<Answer, QString>(const QString& input)>;

// The object as one compact line of JSON (keys sorted, as QJsonObject keeps them).
QString jsonLine(const QJsonObject& object);

// Prints one answer: its lines, or its object on one line.
void printAnswer(CliStreams io, const Answer& answer, bool json);

// Reads io.in to its end. Each line that is not blank is trimmed and answered: with --json its object
// plus "line" (the line number, from 1) and "input" (the line as read); without, one line: the input,
// a tab and the answer's lines joined by tabs. A line that cannot be answered writes
// "line N: fault" to standard error and the batch goes on. Status 0 when every line was answered,
// 2 when any was not, 1 when a knowledge file could not be read (the batch stops there).
int runBatch(CliStreams io, bool json, const AnswerOf& answerOf);

// The whole of a command that answers one argument, or with --stdin every line: a fault of the input
// prints the synopsis with what is wrong (status 2), a knowledge file that cannot be read its message
// (status 1).
int runOneOrBatch(const QStringList& arguments, CliStreams io, const char* synopsis, const AnswerOf& answerOf);
