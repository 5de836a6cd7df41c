#include "poem_text_memory.h"

#include "data/db_files.h"
#include "data/query.h"

#include <QFileInfo>
#include <algorithm>
#include <mutex>

std::shared_ptr<const PoemTextMemory> PoemTextMemory::current()
{
    const QFileInfo file(dbFilePath(Db::KelBirth));
    const QString identity = file.absoluteFilePath() + u'|' + QString::number(file.size()) + u'|' +
                             QString::number(file.lastModified().toMSecsSinceEpoch());
    static std::mutex mutex;
    static QString cachedIdentity;
    static std::shared_ptr<const PoemTextMemory> cached;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (cached && cachedIdentity == identity) return cached;
    }
    auto memory = read();
    const std::lock_guard<std::mutex> lock(mutex);
    cachedIdentity = identity;
    cached = memory;
    return memory;
}

std::shared_ptr<const PoemTextMemory> PoemTextMemory::read()
{
    auto memory = std::make_shared<PoemTextMemory>();
    memory->text_.reserve(4'200'000);
    Query q(Db::KelBirth);
    q.scanWith(QStringLiteral("select d_num, d_author, d_title, d_nr from sg order by d_rank, d_num"), {},
               [&](const StreamRow& row) {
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
