// Poem naming from the library and the browser's search: the best names of the whole library and
// of one collection for one surname and sex, and a search by a word of three characters (through
// the trigram index) and of one or two (through the texts held in memory, and what reading them costs).
#include "naming/poem_library.h"
#include "naming/poem_text_memory.h"
#include "naming/verse_names.h"
#include "naming/verse_pair_score.h"

#include <benchmark/benchmark.h>

namespace {

void runVerseNames(benchmark::State& state, const char* collection)
{
    VerseNameRequest request;
    request.surname = QStringLiteral("林");
    request.sex = ChildSex::Girl;
    request.collection = *verseCollectionNamed(QString::fromUtf8(collection));
    request.count = 30;
    for (auto _ : state) {
        VerseNameRequest judged = request;  // the judge is made each time, as a click makes it
        judgeVersePairs(judged);
        benchmark::DoNotOptimize(recommendVerseNames(judged));
    }
}

void BM_VerseNamesWholeLibrary(benchmark::State& state) { runVerseNames(state, ""); }
BENCHMARK(BM_VerseNamesWholeLibrary)->Unit(benchmark::kMillisecond);

void BM_VerseNamesShijing(benchmark::State& state) { runVerseNames(state, "诗经"); }
BENCHMARK(BM_VerseNamesShijing)->Unit(benchmark::kMillisecond);

void BM_VerseNamesTangPoems(benchmark::State& state) { runVerseNames(state, "唐诗"); }
BENCHMARK(BM_VerseNamesTangPoems)->Unit(benchmark::kMillisecond);

void BM_PoemSearch(benchmark::State& state, const char* text)
{
    const QString words = QString::fromUtf8(text);
    for (auto _ : state) benchmark::DoNotOptimize(SearchPoems(words, 0, kPoemSearchPageSize));
}
BENCHMARK_CAPTURE(BM_PoemSearch, three_characters, "明月光")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PoemSearch, author, "李清照")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PoemSearch, two_characters, "明月")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PoemSearch, one_character, "蒹")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PoemSearch, common_character, "月")->Unit(benchmark::kMillisecond);

// What the first search of one or two characters after a start pays once: the texts read into memory.
void BM_PoemTextMemoryRead(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(PoemTextMemory::read());
}
BENCHMARK(BM_PoemTextMemoryRead)->Unit(benchmark::kMillisecond);

}  // namespace
