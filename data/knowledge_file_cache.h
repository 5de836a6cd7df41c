// One copy of what is read from a knowledge file, shared by every caller while the file stays the
// same (its path, size and time): a rebuilt file, or another one a test points at, is read afresh.
#pragma once

#include "data/db_files.h"

#include <QString>
#include <memory>
#include <mutex>

// The path, size and time of a knowledge file as one text, to tell whether it changed.
QString knowledgeFileIdentity(Db db);

template <typename T>
class KnowledgeFileCache {
public:
    // The copy read from db, or read(), a callable returning std::shared_ptr<const T> (or <T>), when
    // there is none yet or the file changed. read runs outside the lock, so two first callers may
    // both read; the last one kept wins. Whatever read throws passes through, and nothing is kept.
    template <typename Read>
    std::shared_ptr<const T> get(Db db, Read&& read)
    {
        const QString identity = knowledgeFileIdentity(db);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (cached_ && identity_ == identity) return cached_;
        }
        std::shared_ptr<const T> fresh = read();
        const std::lock_guard<std::mutex> lock(mutex_);
        identity_ = identity;
        cached_ = fresh;
        return fresh;
    }

private:
    std::mutex mutex_;
    QString identity_;
    std::shared_ptr<const T> cached_;
};
