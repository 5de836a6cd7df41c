/*
 * Loads every poem's author, title and text into one buffer in d_rank, d_num order, with each
 * field ended by a zero character. current() serves this from a cache and read() builds it.
 * poemsWith() scans the buffer and maps each hit back to its poem through the sorted end offsets,
 * listing a poem at most once.
 */
#include "poem_text_memory.h"

#include "data/knowledge_file_cache.h"
#include "data/query.h"

#include <algorithm>

std::shared_ptr<const PoemTextMemory> PoemTextMemory::current()
{
    static KnowledgeFileCache<PoemTextMemory> cache;
    return cache.get(Db::KelBirth, [] { return read(); });
}

std::shared_ptr<const PoemTextMemory> PoemTextMemory::read()
{
    auto memory = std::make_shared<PoemTextMemory>();
    memory->text_.reserve(4'200'000);
    Query q(Db::KelBirth);
    q.scanWith(QStringLiteral("select d_num, d_author, d_title, d_nr from sg order by d_rank, d_num"), {},
               [&](const StreamRow& row) {
                   // Because every field ends in a zero character and such words are refused, a
                   // match never spans two fields.
                   for (int field = 1; field <= 3; ++field) memory->text_ += row.toText(field) + QChar(0);
                   memory->ends_.push_back(memory->text_.size());
                   memory->numbers_.push_back(row.toInt(0));
               });
    memory->text_.squeeze();
    return memory;
}

std::vector<int> PoemTextMemory::poemsWith(QStringView word) const
{
    std::vector<int> found;
    if (word.isEmpty() || word.contains(QChar(0))) return found;
    const QStringView all(text_);
    qsizetype at = all.indexOf(word);
    while (at >= 0) {
        // The poem holding the hit; the search goes on after its end.
        const auto end = std::upper_bound(ends_.begin(), ends_.end(), at);
        found.push_back(numbers_[size_t(end - ends_.begin())]);
        at = all.indexOf(word, *end);
    }
    return found;
}
