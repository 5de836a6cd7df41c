/*
 * Joins path, size and modification time into the text that KnowledgeFileCache compares to notice
 * a changed file.
 */
#include "knowledge_file_cache.h"

#include <QDateTime>
#include <QFileInfo>

QString knowledgeFileIdentity(Db db)
{
    const QFileInfo file(dbFilePath(db));
    return file.absoluteFilePath() + u'|' + QString::number(file.size()) + u'|' +
           QString::number(file.lastModified().toMSecsSinceEpoch());
}
