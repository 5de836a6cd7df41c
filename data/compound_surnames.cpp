/*
 * Reads the compound-surname list once from a Qt resource, skipping blank lines and # lines. A
 * resource that cannot be opened leaves the list empty for the whole run.
 */
#include "compound_surnames.h"

#include <QFile>

const QStringList& compoundSurnames()
{
    static const QStringList list = [] {
        QStringList out;
        QFile file(QStringLiteral(":/data/compound_surnames.txt"));
        if (!file.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString s = line.trimmed();
            if (!s.isEmpty() && !s.startsWith(u'#')) out << s;
        }
        return out;
    }();
    return list;
}
