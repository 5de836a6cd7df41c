/*
 * Finds the idiom a given name comes from and joins its characters' glosses, reading the glosses
 * through a cached lookup.
 */
#include "idiom_meaning.h"

#include "data/failure.h"
#include "data/query.h"

#include <QHash>
#include <memory>

QString idiomOfName(const QString& givenName, const QStringList& lines)
{
    const QStringList chars = distinctCharacters(givenName);
    // An empty name has no characters and gets no idiom.
    if (chars.isEmpty()) return {};
    auto holdsAll = [&](const QString& idiom) {
        for (const QString& zi : chars)
            if (!idiom.contains(zi)) return false;
        return true;
    };
    // First the first line holding every character; failing that, each character in turn takes the
    // first line holding it.
    for (const QString& idiom : lines)
        if (holdsAll(idiom)) return idiom;
    for (const QString& zi : chars)
        if (const QStringList found = idiomsContaining(zi, 1, lines); !found.isEmpty()) return found.front();
    return {};
}

QString meaningOfName(const QString& givenName, const GlossOf& glossOf)
{
    QStringList parts;
    for (const QString& zi : distinctCharacters(givenName))
        if (const QString gloss = glossOf(zi); !gloss.isEmpty()) parts << zi + u'：' + gloss;
    return parts.join(u'；');
}

GlossOf cachedGlossLookup()
{
    // Shared by every copy of the returned function; empty glosses are stored too, so a character
    // without one is queried only once.
    auto cache = std::make_shared<QHash<QString, QString>>();
    return [cache](const QString& zi) {
        if (auto it = cache->constFind(zi); it != cache->constEnd()) return *it;
        // A failed read yields the empty QString instead of throwing.
        const QString gloss = quietLookup(QString(), [&] {
            Query q(Db::Velmora);
            return q.scalarText(QStringLiteral("select gloss from char_gloss where zi = ? limit 1"), zi);
        });
        cache->insert(zi, gloss);
        return gloss;
    };
}
