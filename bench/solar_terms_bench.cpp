// The true solar terms: the 4,824 terms of 1900 … 2100 (what the knowledge-file builder writes into
// the table JQ), one term, and casting a chart, which finds the 节 around the birth for its luck.
// The moments are kept once found (solar_terms.cpp), so the first two time the computation itself,
// SolarTermJde, which the cache never answers.
#include "calendar/bazi_cast.h"
#include "calendar/solar_terms.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TermsOf200Years(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (int year = 1900; year <= 2100; ++year)
            for (int index = 0; index < kSolarTermCount; ++index) sum += SolarTermJde(year, index);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 201 * kSolarTermCount);
}
BENCHMARK(BM_TermsOf200Years)->Unit(benchmark::kMillisecond);

void BM_OneTerm(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(SolarTermJde(2024, 2));
}
BENCHMARK(BM_OneTerm)->Unit(benchmark::kMicrosecond);

// A chart whose terms have been met before: the usual case after the first chart of a year.
void BM_CastChart(benchmark::State& state)
{
    const ChartMoment moment = ClockChartMoment(QDate(1990, 6, 15), QTime(8, 30));
    for (auto _ : state) benchmark::DoNotOptimize(CastBaziChart(moment, Sex::Male));
}
BENCHMARK(BM_CastChart)->Unit(benchmark::kMicrosecond);

}  // namespace
