// From a chart back to its birth periods over the whole table, 1900–2100, with and without the hour.
#include "calendar/birth_periods.h"

#include <benchmark/benchmark.h>

namespace {

void searchAll(benchmark::State& state, const QStringList& pillars)
{
    const auto chart = ChartPillarsOfTexts(pillars);
    for (auto _ : state) {
        const std::vector<BirthPeriod> periods = BirthPeriodsOf(*chart, 1900, 2100, false);
        if (periods.empty()) {
            state.SkipWithError("no periods: are the knowledge files built?");
            break;
        }
        benchmark::DoNotOptimize(periods);
    }
}

void BM_BirthPeriodsFourPillars200Years(benchmark::State& state) { searchAll(state, {"甲子", "丙寅", "戊辰", "甲子"}); }
void BM_BirthPeriodsThreePillars200Years(benchmark::State& state) { searchAll(state, {"甲子", "丙寅", "戊辰"}); }
BENCHMARK(BM_BirthPeriodsFourPillars200Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirthPeriodsThreePillars200Years)->Unit(benchmark::kMillisecond);

}  // namespace
