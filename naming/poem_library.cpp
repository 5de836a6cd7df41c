#include "poem_library.h"

#include "data/query.h"
#include "naming/poem_text_memory.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

// A LIKE pattern that finds text anywhere, with its own wildcards escaped by "\".
QString containsPattern(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// The filter's condition on sg, ?1 bound to containsPattern() and ?3 to phraseQuery() of the filter
// (?2 is the caller's): through the trigram index when the text has three characters or more, else
// by reading every poem. Both forms name ?3, so the caller binds the same values either way.
QString matches(const QString& filter)
{
    if (filter.size() >= 3)
        return QStringLiteral("(d_dynasty like ?1 escape '\\' or d_num in (select rowid from sg_search where sg_search "
                              "match ?3))");
    return QStringLiteral("(d_dynasty like ?1 escape '\\' or d_author like ?1 escape '\\' or d_title like ?1 escape '\\' "
                          "or d_nr like ?1 escape '\\') and ?3 is not null");
}

// The text as one phrase of the full-text query: quotes doubled, so nothing in it is an operator.
QString phraseQuery(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QList<PoemDynasty> BuildPoemTree(const QString& filter)
{
    const bool all = filter.isEmpty();
    const QString pattern = containsPattern(filter);
    Query dynasties(Db::KelBirth), authors(Db::KelBirth);
    if (all)
        dynasties.open(QStringLiteral("select cd_num, d_dynasty from sg group by cd_num, d_dynasty order by cd_num"));
    else
        dynasties.open(QStringLiteral("select cd_num, d_dynasty from sg where ") + matches(filter) +
                           QStringLiteral(" group by cd_num, d_dynasty order by cd_num"),
                       pattern, 0, phraseQuery(filter));
    QList<PoemDynasty> tree;
    for (; !dynasties.atEnd(); dynasties.next()) {
        PoemDynasty dynasty{dynasties.field(1).asText().trimmed(), {}};
        const int cd = dynasties.field(0).asText().trimmed().toInt();
        if (all)
            authors.open(QStringLiteral("select au_num, d_author from sg where cd_num = ?1 "
                                        "group by au_num, d_author order by au_num"),
                         cd);
        else
            authors.open(QStringLiteral("select au_num, d_author from sg where cd_num = ?2 and ") + matches(filter) +
                             QStringLiteral(" group by au_num, d_author order by au_num"),
                         pattern, cd, phraseQuery(filter));
        for (; !authors.atEnd(); authors.next())
            dynasty.authors.append({authors.field(0).asInt(), authors.field(1).asText().trimmed()});
        tree.append(dynasty);
    }
    return tree;
}

QList<PoemEntry> AuthorPoems(int authorNumber, const QString& filter)
{
    Query q(Db::KelBirth);
    if (filter.isEmpty())
        q.open(QStringLiteral("select d_num, d_title from sg where au_num = ?1 order by d_num"), authorNumber);
    else
        q.open(QStringLiteral("select d_num, d_title from sg where au_num = ?2 and ") + matches(filter) +
                   QStringLiteral(" order by d_num"),
               containsPattern(filter), authorNumber, phraseQuery(filter));
    QList<PoemEntry> poems;
    for (; !q.atEnd(); q.next()) poems.append({q.field(0).asInt(), q.field(1).asText().trimmed()});
    const QCollator collator{QLocale()};
    std::stable_sort(poems.begin(), poems.end(),
                     [&](const PoemEntry& a, const PoemEntry& b) { return collator.compare(a.title, b.title) < 0; });
    return poems;
}

namespace {

// One search hit from its row (d_num, d_dynasty, d_author, d_title, d_nr): the line that holds the
// words, or the first line when they are in the title or author.
PoemHit hitOf(const Query& q, const QString& wanted)
{
    PoemHit hit{q.field(0).asInt(), q.field(1).asText().trimmed(), q.field(2).asText().trimmed(),
                q.field(3).asText().trimmed(), QString()};
    const QStringList lines = q.field(4).asText().split(u'\n');
    hit.line = lines.value(0).trimmed();
    for (const QString& line : lines)
        if (line.contains(wanted)) {
            hit.line = line.trimmed();
            break;
        }
    return hit;
}

}  // namespace

PoemSearchPage SearchPoems(const QString& text, int page, int pageSize)
{
    PoemSearchPage result;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty() || page < 0 || pageSize <= 0) return result;
    Query q(Db::KelBirth);
    const QString columns = QStringLiteral("select d_num, d_dynasty, d_author, d_title, d_nr from sg where ");
    if (wanted.size() < 3) {
        // Below the trigram index: the texts kept in memory, already in fame order.
        const std::vector<int> found = PoemTextMemory::current()->poemsWith(wanted);
        result.total = int(found.size());
        const qint64 first = qint64(page) * pageSize;
        for (qint64 i = first; i < qint64(found.size()) && i < first + pageSize; ++i) {
            q.open(columns + QStringLiteral("d_num = ?1"), found[size_t(i)]);
            if (!q.atEnd()) result.hits.append(hitOf(q, wanted));
        }
        return result;
    }
    // The poems whose author, title or text holds the words, best known first.
    const QString where = QStringLiteral("d_num in (select rowid from sg_search where sg_search match ?1)");
    const QString parameter = phraseQuery(wanted);
    result.total = q.scalarInt(QStringLiteral("select count(*) from sg where ") + where, parameter);
    q.open(columns + where + QStringLiteral(" order by d_rank, d_num limit ?2 offset ?3"), parameter, pageSize,
           qint64(page) * pageSize);
    for (; !q.atEnd(); q.next()) result.hits.append(hitOf(q, wanted));
    return result;
}

QString PoemText(int poemNumber)
{
    Query q(Db::KelBirth);
    return q.scalarText(QStringLiteral("select d_nr from sg where d_num = ?1"), poemNumber);
}

QString AddPoemToSelection(const QString& selection, const QString& poem)
{
    const QString added = poem.trimmed();
    if (added.isEmpty()) return selection;
    // The box as lines: a final line break ends the last line, it starts no new one.
    QStringList lines;
    if (!selection.isEmpty()) lines = selection.split(u'\n');
    if (selection.endsWith(u'\n')) lines.removeLast();
    if (!selection.trimmed().isEmpty()) lines.append(QString());
    lines.append(added);
    return lines.join(u'\n');
}
