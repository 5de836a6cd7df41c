#include "verse_names.h"

#include "naming/quality/judge.h"
#include "naming/quality/pairs.h"
#include "naming/recommended_names.h"
#include "naming/verse_lines.h"
#include "naming/verse_name_likeness.h"

#include "data/char_dictionary.h"
#include "data/query.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// Bonuses on the 音形义 score (0 … 100). A word of its line reads as the poem means it (伊人, not 人伊
// or 所伊); a poem everybody knows makes a source parents are glad to name. Both stay smaller than the
// gap between a good name and a doubtful one.
constexpr int kLineWordBonus = 8;
// Two neighbours of a line that are no word of it (雨初 of 雨初晴, 夏清 of 九夏清) are a cut through the
// line's words, not an image of it.
constexpr int kCutPenalty = 12;
// A word that is an act or a function in the line (远望, 远扬 "the long branches") names no quality.
constexpr int kActWordPenalty = 10;
int fameBonus(int rank)
{
    if (rank <= 300) return 14;   // the best known poems of the anthologies
    if (rank <= 1000) return 12;  // the anthologies every reader knows
    if (rank <= 3000) return 9;
    if (rank <= 8000) return 6;
    if (rank <= 20000) return 3;
    return 0;
}
// No poem gives more than this many names of one list, so the list is not one poem's words.
constexpr int kMaxNamesPerPoem = 2;

struct CharInfo {
    QString element;
    int strokes = 0;
    bool marked = false;  // marked for the child's sex (nan / nv)
};

// The name characters that suit the child, as the text naming takes them (naming/poem_names.cpp),
// less the function characters of verse.
QHash<QChar, CharInfo> usableCharacters(const VerseNameRequest& r, const QualityJudge& judge)
{
    const bool boy = r.sex == ChildSex::Boy;
    const QString sexClause = boy ? QStringLiteral("(xb = '男' or nan = 1 or xb = '1')")
                                  : QStringLiteral("(xb = '女' or nv = 1 or xb = '1')");
    QHash<QChar, CharInfo> usable;
    Query q(Db::Velmora);
    q.scanWith(QStringLiteral("select zi, wuhang, bh, nan, nv from word where Aflag is null and ") + sexClause, {},
               [&](const StreamRow& row) {
                   const QString zi = row.toText(0);
                   if (zi.size() != 1) return;
                   usable.insert(zi[0], {row.toText(1), row.toInt(2), row.toInt(boy ? 3 : 4) > 0});
               });
    Query k(Db::KelBirth);
    k.scanWith(QStringLiteral("select zi from verse_function_char"), {}, [&](const StreamRow& row) {
        const QString zi = row.toText(0);
        if (zi.size() == 1) usable.remove(zi[0]);
    });
    // A character the judgement marks rare or not to choose spoils every name it stands in.
    for (auto it = usable.begin(); it != usable.end();) {
        const unsigned flags = judge.assess(QString(it.key())).flags;
        it = flags & (kRareCharacter | kUnsuitableCharacter) ? usable.erase(it) : std::next(it);
    }
    return usable;
}

// A set of BMP characters as one bit each: the rule asks about every character of the library.
using CharSet = std::vector<bool>;

CharSet negations()
{
    CharSet found(0x10000);
    Query q(Db::KelBirth);
    q.scanWith(QStringLiteral("select zi from verse_function_char where kind = '否定'"), {}, [&](const StreamRow& row) {
        const QString zi = row.toText(0);
        if (zi.size() == 1) found[zi[0].unicode()] = true;
    });
    return found;
}

CharSet sadCharacters()
{
    CharSet found(0x10000);
    Query q(Db::KelBirth);
    q.scanWith(QStringLiteral("select zi from verse_sad_char"), {}, [&](const StreamRow& row) {
        const QString zi = row.toText(0);
        if (zi.size() == 1) found[zi[0].unicode()] = true;
    });
    return found;
}

// Two UTF-16 units as one number: the key of a two-character word or given name (second 0 for one).
quint32 pairKey(QChar a, QChar b = QChar()) { return quint32(a.unicode()) << 16 | b.unicode(); }

// The words no name may be: the names of places, people and bodies, and our reviewed list.
QSet<quint32> excludedWords()
{
    QSet<quint32> words;
    Query q(Db::KelBirth);
    const auto keep = [&](const StreamRow& row) {
        const QString w = row.toText(0);
        if (w.size() == 2) words.insert(pairKey(w[0], w[1]));
    };
    q.scanWith(QStringLiteral("select word from verse_proper_word"), {}, keep);
    q.scanWith(QStringLiteral("select word from verse_unfit_word"), {}, keep);
    return words;
}

// A word of everyday speech today (明星, 武功, 凤凰) reads as that word, not as a name from a poem.
constexpr int kEverydayWordFrequency = 1000;

// The parts of speech (python3-jieba's tags) of words that say an act or serve a function: verbs,
// adverbs, prepositions, conjunctions, pronouns, particles, numerals, measure and place words.
bool actOrFunction(const QString& pos)
{
    static const QStringList kTags = {"v", "vd", "d", "ad", "p", "c", "r", "u", "m", "q", "f"};
    return kTags.contains(pos);
}

// The two-character words of the verse word list, by pairKey.
using LineWords = QHash<quint32, VerseWordFacts>;

LineWords lineWords()
{
    LineWords words;
    Query q(Db::KelBirth);
    q.scanWith(QStringLiteral("select word, everyday, pos from verse_word"), {}, [&](const StreamRow& row) {
        const QString w = row.toText(0);
        if (w.size() == 2) words.insert(pairKey(w[0], w[1]), {row.toInt(1), row.toText(2)});
    });
    return words;
}

// The numerology score of every stroke pattern of the surname and name form: key first·64+second.
QHash<int, int> patternScores(const VerseNameRequest& r)
{
    QStringList surname;
    for (QChar c : r.surname) surname << QString(c);
    const bool compound = surname.size() > 1;
    const int kind = (compound ? 20 : 10) + (r.oneCharacter ? 1 : 2);
    Query q(Db::Velmora);
    const int n = CharStrokes(surname.value(0));
    QHash<int, int> scores;
    const auto keep = [&](const StreamRow& row) { scores.insert(row.toInt(0) * 64 + row.toInt(1), row.toInt(2)); };
    if (compound)
        q.scanWith(QStringLiteral("select bh21, bh22, zf from zh where lx = ? and bh11 = ? and bh12 = ?"),
                   {kind, n, CharStrokes(surname.value(1))}, keep);
    else
        q.scanWith(QStringLiteral("select bh21, bh22, zf from zh where lx = ? and bh11 = ?"), {kind, n}, keep);
    return scores;
}

struct Poem {
    int number = 0, rank = 0;
    QString title, author, dynasty, text;
};

std::vector<Poem> poemsOf(const VerseCollection& collection)
{
    QString sql = QStringLiteral("select d_num, d_rank, d_title, d_author, d_dynasty, d_nr from sg");
    std::vector<SqlParam> params;
    if (!collection.codes.isEmpty()) {
        QStringList marks;
        for (const QString& code : collection.codes) {
            marks << QStringLiteral("?");
            params.emplace_back(code);
        }
        sql += QStringLiteral(" where d_coll in (") + marks.join(u',') + u')';
    }
    sql += QStringLiteral(" order by d_rank, d_num");
    std::vector<Poem> poems;
    Query q(Db::KelBirth);
    q.scanWith(sql, params, [&](const StreamRow& row) {
        poems.push_back({row.toInt(0), row.toInt(1), row.toText(2).trimmed(), row.toText(3).trimmed(),
                         row.toText(4).trimmed(), row.toText(5)});
    });
    return poems;
}

// The first place a given name was found: poems come in fame order, so the best known source wins,
// except that a place where the two characters are a word of the line wins over one where they are not.
struct Found {
    int poem = 0;          // index into the poems
    qsizetype lineStart = 0, lineLength = 0;
    VersePair pair;
};

}  // namespace

QList<VerseCollection> verseCollections()
{
    const auto c = [](const char* caption, QStringList codes) { return VerseCollection{QString::fromUtf8(caption), codes}; };
    return {
        c("全部诗词", {}),
        c("诗经", {"shijing"}),
        c("楚辞", {"chuci"}),
        c("唐诗", {"tangshi300", "tangshi"}),
        c("宋诗", {"songshi"}),
        c("宋词", {"songci300", "songci"}),
        c("千家诗", {"qianjiashi"}),
        c("花间集与南唐词", {"huajianji", "nantang"}),
        c("纳兰词", {"nalan"}),
        c("曹操诗", {"caocao"}),
    };
}

std::optional<VerseCollection> verseCollectionNamed(const QString& text)
{
    const QString wanted = text.trimmed();
    for (const VerseCollection& c : verseCollections())
        if (c.caption == wanted || (wanted.isEmpty() && c.codes.isEmpty()) || (c.codes.size() == 1 && c.codes[0] == wanted))
            return c;
    return std::nullopt;
}

QList<VerseName> recommendVerseNames(const VerseNameRequest& r)
{
    const QString surname = r.surname.trimmed();
    if (surname.isEmpty() || r.count <= 0) return {};
    const std::shared_ptr<const QualityJudge> judgeHeld =
        r.judge ? r.judge : std::make_shared<const QualityJudge>(QualityJudge::forSearch(surname, r.sex));
    const QualityJudge& judge = *judgeHeld;
    const QHash<QChar, CharInfo> usable = usableCharacters(r, judge);
    const LineWords words = lineWords();
    const QSet<quint32> excluded = excludedWords();
    const CharSet denials = negations();
    const CharSet sad = sadCharacters();
    const auto isSad = [&](QStringView line) {
        return std::any_of(line.begin(), line.end(), [&](QChar c) { return bool(sad[c.unicode()]); });
    };
    CharSet usableSet(0x10000);
    for (auto it = usable.cbegin(); it != usable.cend(); ++it) usableSet[it.key().unicode()] = true;
    const QHash<int, int> patterns = patternScores(r);
    const std::shared_ptr<const PairTable> pairTable = PairTable::current();
    // A one-character name is read with a one-character surname as one word (王孙, 张良): that word
    // must be no name of a place or person, no unfit word and no word of everyday speech either.
    const bool surnameWord = surname.size() == 1;
    const std::vector<Poem> poems = poemsOf(r.collection);

    const bool preferred = !r.first.isEmpty();
    const auto elementsFit = [&](const CharInfo& a, const CharInfo* b) {
        if (!preferred) return true;
        if (!b) return a.element == r.first || (!r.second.isEmpty() && a.element == r.second);
        if (r.second.isEmpty()) return a.element == r.first || b->element == r.first;
        return (a.element == r.first && b->element == r.second) || (a.element == r.second && b->element == r.first);
    };

    // Every candidate name once, at its best place.
    QHash<quint32, Found> found;
    const VerseLexicon lexicon{[&](QChar c) { return bool(usableSet[c.unicode()]); },
                               [&](QChar c) { return bool(denials[c.unicode()]); },
                               [&](QStringView w) { return words.contains(pairKey(w[0], w[1])); }};
    for (int p = 0; p < int(poems.size()); ++p) {
        const QString& text = poems[size_t(p)].text;
        qsizetype start = 0;
        while (start <= text.size()) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0) end = text.size();
            const QStringView line = QStringView(text).sliced(start, end - start);
            if (isSad(line)) {
                start = end + 1;
                continue;
            }
            for (const VersePair& pair : versePairs(line, r.oneCharacter, lexicon)) {
                const quint32 key = pairKey(line[pair.first], pair.second >= 0 ? line[pair.second] : QChar());
                auto it = found.find(key);
                if (it == found.end())
                    found.insert(key, {p, start, end - start, pair});
                else if (pair.word && !it->pair.word)
                    *it = {p, start, end - start, pair};
            }
            start = end + 1;
        }
    }

    struct Ranked {
        QString given;
        const Found* where;
        int quality, numerology, rankScore;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(found.size()));
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        QString given(QChar(char16_t(it.key() >> 16)));
        if (it.key() & 0xffff) given += QChar(char16_t(it.key() & 0xffff));
        const CharInfo& a = *usable.constFind(given[0]);
        const CharInfo* b = given.size() > 1 ? &*usable.constFind(given[1]) : nullptr;
        if (b && !a.marked && !b->marked) continue;  // at least one character marked for the child's sex
        const auto facts = words.constFind(it.key());
        const VerseWordFacts* word = facts == words.constEnd() ? nullptr : &*facts;
        if (!elementsFit(a, b) || (word && word->everyday >= kEverydayWordFrequency) || excluded.contains(it.key())) continue;
        if (!b && surnameWord) {
            const quint32 whole = pairKey(surname[0], given[0]);
            const auto wholeFacts = words.constFind(whole);
            if ((wholeFacts != words.constEnd() && wholeFacts->everyday >= kEverydayWordFrequency) || excluded.contains(whole))
                continue;
        }
        if (leansToOtherSex(*pairTable, given, r.sex)) continue;
        const auto pattern = patterns.constFind(a.strokes * 64 + (b ? b->strokes : 0));
        if (pattern == patterns.constEnd()) continue;
        const QualityAssessment q = judge.assess(given);
        if (!q.recommendable()) continue;
        const Found& f = it.value();
        int score = q.score + fameBonus(poems[size_t(f.poem)].rank) + (f.pair.word ? kLineWordBonus : 0);
        if (!f.pair.word && f.pair.second == f.pair.first + 1) score -= kCutPenalty;
        if (word && actOrFunction(word->pos)) score -= kActWordPenalty;
        score += verseNameLikeness(*pairTable, given, word);
        if (r.pairScore) {
            const int pair = r.pairScore(given);
            if (pair == kUnfitVersePair) continue;
            score += pair;
        }
        ranked.push_back({given, &f, q.score, *pattern, score});
    }
    std::sort(ranked.begin(), ranked.end(), [&](const Ranked& x, const Ranked& y) {
        if (x.rankScore != y.rankScore) return x.rankScore > y.rankScore;
        if (x.numerology != y.numerology) return x.numerology > y.numerology;
        const int rx = poems[size_t(x.where->poem)].rank, ry = poems[size_t(y.where->poem)].rank;
        if (rx != ry) return rx < ry;
        return x.given < y.given;
    });

    QList<VerseName> out;
    QHash<QChar, int> uses;
    QHash<int, int> perPoem;
    for (const Ranked& n : ranked) {
        if (out.size() >= r.count) break;
        bool overused = perPoem.value(n.where->poem) >= kMaxNamesPerPoem;
        for (QChar c : n.given) overused = overused || uses.value(c) >= kMaxNamesPerCharacter;
        if (overused) continue;
        for (QChar c : n.given) ++uses[c];
        ++perPoem[n.where->poem];
        const Poem& poem = poems[size_t(n.where->poem)];
        const QStringView line = QStringView(poem.text).sliced(n.where->lineStart, n.where->lineLength);
        VerseName name;
        name.given = n.given;
        name.line = line.toString();
        name.markedLine = markedVerseLine(line, n.where->pair);
        name.title = poem.title;
        name.author = poem.author;
        name.dynasty = poem.dynasty;
        name.poem = poem.number;
        name.fameRank = poem.rank;
        name.lineWord = n.where->pair.word;
        name.quality = n.quality;
        name.numerology = n.numerology;
        name.rankScore = n.rankScore;
        out.append(name);
    }
    // Our sentences on the lines, where we have one.
    Query g(Db::KelBirth);
    for (VerseName& name : out) name.gloss = g.scalarText(QStringLiteral("select gloss from verse_gloss where line = ?1"), verseLineKey(name.line));
    return out;
}

QString missingGlossText()
{
    return QStringLiteral("（此句释义待补）");
}

QString verseNameLine(const QString& surname, const VerseName& name)
{
    return QStringLiteral("%1%2(%3分) 音形义%4分\t%5\t《%6》 %7 %8\t%9")
        .arg(surname, name.given)
        .arg(name.numerology)
        .arg(name.quality)
        .arg(name.markedLine, name.title, name.author, name.dynasty, name.gloss.isEmpty() ? missingGlossText() : name.gloss);
}
