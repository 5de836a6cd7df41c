// The batch form of the calendar commands: 100,000 dates through one `lunar --stdin` and 100,000
// birth moments through one `pillars --stdin`, text and JSON, as a script would send them.
#include "cli/command.h"

#include <QDate>
#include <QIODevice>
#include <QString>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100000;

// One date a line, day after day from 1901-01-01 (197 years, then again), with a time of day when asked.
QString batchInput(bool withTime)
{
    QString input;
    QTextStream s(&input);
    const QDate first(1901, 1, 1);
    for (int i = 0; i < kLines; ++i) {
        s << first.addDays(i % 72000).toString(Qt::ISODate);
        if (withTime) s << ' ' << (i % 24) << ':' << QString::number(i % 60).rightJustified(2, u'0');
        s << '\n';
    }
    return input;
}

void runBatch(benchmark::State& state, const QStringList& args, bool withTime)
{
    QString input = batchInput(withTime);
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err), in(&input, QIODevice::ReadOnly);
        const int status = runCli(args, {o, e, &in});
        o.flush();
        if (status != kExitOk) {
            state.SkipWithError(qPrintable(QStringLiteral("status %1: %2").arg(status).arg(err.left(200))));
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_LunarBatch100k(benchmark::State& state) { runBatch(state, {"lunar", "--stdin"}, false); }
void BM_LunarBatch100kJson(benchmark::State& state) { runBatch(state, {"lunar", "--stdin", "--json"}, false); }
void BM_PillarsBatch100k(benchmark::State& state) { runBatch(state, {"pillars", "--stdin"}, true); }
void BM_PillarsBatch100kJson(benchmark::State& state) { runBatch(state, {"pillars", "--stdin", "--json"}, true); }

BENCHMARK(BM_LunarBatch100k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LunarBatch100kJson)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PillarsBatch100k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PillarsBatch100kJson)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
