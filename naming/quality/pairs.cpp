/*
 * Builds a PairTable from the knowledge database and answers lookups from it. read() streams
 * several tables through one Query into hashes keyed by a code point or by key(), which puts the
 * first code point above bit 21 and the second below it. While reading, it sums the evidence
 * weights into per-place masses and a total. After the scans it turns the counts into place fit, a
 * meaning-class PMI table, reader lean and passed-over sets. The const lookups only read these
 * hashes, so a table shared through current() needs no further setup. syllablesAlike, at the end,
 * compares two pinyin syllables loosely.
 */
#include "pairs.h"

#include "data/compound_surnames.h"
#include "data/knowledge_file_cache.h"
#include "data/query.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Smoothing of the readers' lean: a character read in few names counts as if this many more names of
// the average share had been read with it.
constexpr double kReaderLeanPrior = 5.0;

// The meaning classes of the glosses, as small numbers for the class table.
int classNumber(const QString& meaningClass)
{
    // Index order is the class number and must stay below 16, the size of classPmi_ and the class
    // arrays in read().
    static const QStringList kClasses = {QStringLiteral("德行"), QStringLiteral("才智"), QStringLiteral("志向"),
                                         QStringLiteral("自然"), QStringLiteral("光明"), QStringLiteral("吉祥"),
                                         QStringLiteral("美好"), QStringLiteral("安康"), QStringLiteral("文雅"),
                                         QStringLiteral("珍宝"), QStringLiteral("勇武"), QStringLiteral("其他")};
    // An unknown class gives -1, which read() uses to leave the character out of classOf_.
    return int(kClasses.indexOf(meaningClass));
}

char32_t firstCodePoint(const QString& s)
{
    // An empty string yields 0, which read() then files as a character of its own in classOf_.
    if (s.isEmpty()) return 0;
    // A high surrogate with nothing after it falls through and is returned as the bare code unit.
    if (s[0].isHighSurrogate() && s.size() > 1) return QChar::surrogateToUcs4(s[0], s[1]);
    return s[0].unicode();
}

std::vector<char32_t> codePointsOf(QStringView text)
{
    std::vector<char32_t> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Pairs a high surrogate with the unit after it. An unpaired surrogate is kept as its own
        // code point, so the count still reflects the text's length.
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            out.push_back(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            out.push_back(text[i].unicode());
        }
    }
    return out;
}

// Smoothing of the association: a pair's count gains a little, a character's counts gain as much as
// a few dozen pairs, so that a rare character seen once with another does not look like a couple.
constexpr double kPairPrior = 0.05;
constexpr double kCharacterPrior = 30.0;

// The reason words of an acceptable name that name a flaw (see NameReview::flawed).
bool isFlawReason(const QString& reason)
{
    static const QStringList kFlaws = {QStringLiteral("生硬"), QStringLiteral("过时"), QStringLiteral("中性"),
                                       QStringLiteral("性别不符"), QStringLiteral("拗口"), QStringLiteral("歧义"),
                                       QStringLiteral("生僻"), QStringLiteral("俗气")};
    return kFlaws.contains(reason);
}

}  // namespace

// Capped terms keep one very common pair from dominating. For example, names 12, recent 2, words
// 1, phrases 5 and verses 0 give 4·10 + 8·2 + 2·1 + 2·3 + 0 = 64.
double PairTable::weight(const PairEvidence& e)
{
    // A real given name tells most, a recent one more; a dictionary word, a set phrase and a verse
    // tell that the two characters are said together, not that parents choose them.
    return 4.0 * std::min<int>(e.names, 10) + 8.0 * std::min<int>(e.recent, 5) + 2.0 * e.words +
           2.0 * std::min<int>(e.phrases, 3) + 1.0 * std::min<int>(e.verses, 4);
}

std::shared_ptr<const PairTable> PairTable::current()
{
    static KnowledgeFileCache<PairTable> cache;
    // The loader opens a Query only when the cache calls it; the shared table it returns is then
    // handed out again.
    return cache.get(Db::Velmora, [] {
        Query q(Db::Velmora);
        return read(q);
    });
}

std::shared_ptr<const PairTable> PairTable::read(Query& q)
{
    auto t = std::make_shared<PairTable>();
    // Only a sizing hint; more pairs still insert normally.
    t->pairs_.reserve(50000);
    QHash<QString, int> sourceIndex;
    q.scanWith(QStringLiteral("select pair, names, recent, words, phrases, verses, source from name_pair"), {},
               [&](const StreamRow& r) {
                   const auto cps = codePointsOf(r.toText(0));
                   // Rows whose pair is not exactly two code points add nothing, not even to the
                   // masses or the total.
                   if (cps.size() != 2) return;
                   PairEvidence e;
                   // The counts are capped at 65535 to fit the quint16 fields.
                   e.names = quint16(std::min(r.toInt(1), 65535));
                   e.recent = quint16(std::min(r.toInt(2), 65535));
                   e.words = quint16(std::min(r.toInt(3), 65535));
                   e.phrases = quint16(std::min(r.toInt(4), 65535));
                   e.verses = quint16(std::min(r.toInt(5), 65535));
                   const QString source = r.toText(6);
                   // Source texts are interned: each distinct text is stored once in sources_, and
                   // PairEvidence keeps its index, with -1 for no source.
                   if (!source.isEmpty()) {
                       auto it = sourceIndex.constFind(source);
                       if (it == sourceIndex.constEnd()) {
                           it = sourceIndex.insert(source, int(t->sources_.size()));
                           t->sources_.push_back(source);
                       }
                       e.source = *it;
                   }
                   const double w = weight(e);
                   // The masses and the total are the marginals that association() divides by, so
                   // they sum the same weight as the pair itself.
                   t->firstMass_[cps[0]] += w;
                   t->secondMass_[cps[1]] += w;
                   t->total_ += w;
                   t->pairs_.insert(key(cps[0], cps[1]), e);
               });
    q.scanWith(QStringLiteral("select zi, meaning_class from char_gloss"), {}, [&](const StreamRow& r) {
        const int c = classNumber(r.toText(1));
        if (c >= 0) t->classOf_.insert(firstCodePoint(r.toText(0)), c);
    });
    for (auto it = t->pairs_.constBegin(); it != t->pairs_.constEnd(); ++it) {
        // A recent name counts four times here, as placeFit's contract in the header says. The
        // class table below counts it once.
        const int names = it->names + 4 * it->recent;
        if (names == 0) continue;
        // Unpacks key(): the high bits are the first code point, and the low 21 bits, enough for
        // any Unicode code point, are the second.
        t->nameFirst_[char32_t(it.key() >> 21)] += float(names);
        t->nameSecond_[char32_t(it.key() & 0x1FFFFF)] += float(names);
    }
    // The sums become log2(1 + n) only after all pairs are added; a character first in names
    // totalling 7 gets log2(8) = 3.
    for (auto* places : {&t->nameFirst_, &t->nameSecond_})
        for (auto it = places->begin(); it != places->end(); ++it) *it = float(std::log2(1.0 + *it));
    // The class table: from the real given names only, how the meaning classes pair up.
    std::array<std::array<double, 16>, 16> joint{};
    std::array<double, 16> firstClass{}, secondClass{};
    double allNames = 0;
    for (auto it = t->pairs_.constBegin(); it != t->pairs_.constEnd(); ++it) {
        const int names = it->names + it->recent;
        if (names == 0) continue;
        const auto a = t->classOf_.constFind(char32_t(it.key() >> 21));
        const auto b = t->classOf_.constFind(char32_t(it.key() & 0x1FFFFF));
        // Pairs with a character lacking a known class are left out of the marginals too, so
        // allNames counts only classified pairs.
        if (a == t->classOf_.constEnd() || b == t->classOf_.constEnd()) continue;
        joint[size_t(*a)][size_t(*b)] += names;
        firstClass[size_t(*a)] += names;
        secondClass[size_t(*b)] += names;
        allNames += names;
    }
    // Class pairs with an empty marginal keep the zero of the initialised array. The +1 on the
    // joint count keeps the logarithm finite for classes never seen together.
    for (size_t a = 0; a < 16; ++a)
        for (size_t b = 0; b < 16; ++b)
            if (firstClass[a] > 0 && secondClass[b] > 0)
                t->classPmi_[a][b] = float(std::log2((joint[a][b] + 1.0) * allNames / (firstClass[a] * secondClass[b])));
    q.scanWith(QStringLiteral("select zi, kind, reason from char_review"), {}, [&](const StreamRow& r) {
        const auto cps = codePointsOf(r.toText(0));
        // A two-character row is a whole name to avoid and goes to avoidedPairs_ with its reason,
        // not into reviews_.
        if (cps.size() == 2) {  // a whole given name to avoid: a famous person's
            t->avoidedPairs_.insert(key(cps[0], cps[1]), r.toText(2));
            return;
        }
        if (cps.size() != 1) return;
        CharReview& c = t->reviews_[cps[0]];
        const QString kind = r.toText(1);
        // A fresh character carries no fault: its sentence never stands for another mark's.
        const bool strongest = kind == QStringLiteral("避用") || (c.reason.isEmpty() && kind != QStringLiteral("时兴"));
        if (kind == QStringLiteral("避用")) c.avoid = true;
        else if (kind == QStringLiteral("偏男")) c.lean = 1;
        else if (kind == QStringLiteral("偏女")) c.lean = -1;
        else if (kind == QStringLiteral("老派") || kind == QStringLiteral("平常")) {
            c.dated = true;
            c.datedReason = r.toText(2);
        }
        else if (kind == QStringLiteral("时兴")) c.fresh = true;
        else if (kind == QStringLiteral("首字")) c.onlyPlace = 0;
        else if (kind == QStringLiteral("末字")) c.onlyPlace = 1;
        // Kinds not matched above still set the reason when they are the first mark.
        if (strongest) c.reason = r.toText(2);
    });
    // Shortlisted and all list readings per sex and place of each character, for passedOver.
    std::array<QHash<char32_t, std::pair<int, int>>, 4> placeVotes;
    q.scanWith(QStringLiteral("select given, sex, readings, shortlisted from name_vote"), {}, [&](const StreamRow& r) {
        const auto cps = codePointsOf(r.toText(0));
        if (cps.empty() || cps.size() > 2) return;
        NameVotes votes;
        // Shortlisted is clamped to readings, so a share computed from these never exceeds 1.
        votes.readings = quint16(std::clamp(r.toInt(2), 0, 0xffff));
        votes.shortlisted = quint16(std::clamp(r.toInt(3), 0, int(votes.readings)));
        const size_t boy = r.toText(1) == QStringLiteral("男") ? 1 : 0;
        t->nameVotes_[boy].insert(key(cps[0], cps.size() == 2 ? cps[1] : 0), votes);
        // One-character names are stored for nameVotes() but do not count toward either place.
        if (cps.size() != 2) return;
        for (size_t place = 0; place < 2; ++place) {
            auto& c = placeVotes[boy * 2 + place][cps[place]];
            c.first += votes.shortlisted;
            c.second += votes.readings;
        }
    });
    // For example, 200 readings with 2 shortlisted gives 2 < 0.015·200 = 3, so the character is
    // passed over in that place and sex.
    for (size_t i = 0; i < placeVotes.size(); ++i)
        for (auto it = placeVotes[i].constBegin(); it != placeVotes[i].constEnd(); ++it)
            if (it->second >= kPassedOverReadings && it->first < kPassedOverShare * it->second) t->passedOver_[i].insert(it.key());
    // Shortlisted and all two-character names per sex and place of each character, for readerLean.
    std::array<QHash<char32_t, std::pair<int, int>>, 4> leanCounts;
    std::array<std::pair<int, int>, 2> leanTotals{};
    q.scanWith(QStringLiteral("select given, sex, grade, reason from name_review"), {}, [&](const StreamRow& r) {
        NameReview review;
        const QString grade = r.toText(2);
        // Any grade text other than the three matched falls back to Acceptable.
        review.grade = grade == QStringLiteral("佳")   ? NameGrade::Chosen
                       : grade == QStringLiteral("选") ? NameGrade::ChosenInList
                       : grade == QStringLiteral("否") ? NameGrade::Rejected
                                                       : NameGrade::Acceptable;
        const QString reason = r.toText(3);
        // Reason words are interned into reviewReasons_, whose index 0 is the empty string. Once
        // it holds 256 words, a new word maps to 0.
        qsizetype word = t->reviewReasons_.indexOf(reason);
        if (word < 0 && t->reviewReasons_.size() < 256) {
            word = t->reviewReasons_.size();
            t->reviewReasons_ << reason;
        }
        review.reason = quint8(std::max<qsizetype>(word, 0));
        review.flawed = isFlawReason(reason);
        const auto cps = codePointsOf(r.toText(0));
        if (cps.empty() || cps.size() > 2) return;
        const size_t boy = r.toText(1) == QStringLiteral("男") ? 1 : 0;
        t->nameReviews_[boy].insert(key(cps[0], cps.size() == 2 ? cps[1] : 0), review);
        // Only two-character names feed the lean counts and totals.
        if (cps.size() != 2) return;
        const int shortlisted = review.grade == NameGrade::Chosen || review.grade == NameGrade::ChosenInList ? 1 : 0;
        leanTotals[boy].first += shortlisted;
        ++leanTotals[boy].second;
        for (size_t place = 0; place < 2; ++place) {
            auto& c = leanCounts[boy * 2 + place][cps[place]];
            c.first += shortlisted;
            ++c.second;
        }
    });
    for (size_t boy = 0; boy < 2; ++boy) {
        const auto [shortlisted, all] = leanTotals[boy];
        // When a sex's names are all or none shortlisted, the base log-odds would be infinite, so
        // that sex gets no lean and readerLean() returns 0 for it.
        if (shortlisted == 0 || shortlisted == all) continue;
        const double base = double(shortlisted) / all;
        const double baseOdds = std::log(base / (1 - base));
        for (size_t place = 0; place < 2; ++place) {
            const auto& counts = leanCounts[boy * 2 + place];
            auto& lean = t->readerLean_[boy * 2 + place];
            lean.reserve(counts.size());
            for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
                // Smoothed toward the base share; with base 0.1, a character shortlisted in 2 of 5
                // names gets p = 2.5/10 = 0.25 and lean ln(1/3) − ln(1/9) ≈ 1.10.
                const double p = (it->first + kReaderLeanPrior * base) / (it->second + kReaderLeanPrior);
                lean.insert(it.key(), float(std::log(p / (1 - p)) - baseOdds));
            }
        }
    }
    q.scanWith(QStringLiteral("select surname, sounds_like, comic_heads, reason from surname_word"), {},
               [&](const StreamRow& r) {
                   SurnameWord w{r.toText(1), {}, {}, r.toText(3)};
                   // Entries are space-separated. A single non-ASCII code point is a character
                   // matched by sight; anything else is kept as a toneless syllable.
                   for (const QString& head : r.toText(2).split(u' ', Qt::SkipEmptyParts)) {
                       const auto cps = codePointsOf(head);
                       if (cps.size() == 1 && cps[0] > 0x7f) w.comicCharacters.insert(cps[0]);
                       else w.comicHeads << head;
                   }
                   t->surnameWords_.insert(r.toText(0), w);
               });
    q.scanWith(QStringLiteral("select surname, radical, reason from surname_radical"), {}, [&](const StreamRow& r) {
        t->surnameRadicals_[r.toText(0)].insert(r.toInt(1), r.toText(2));
    });
    q.scanWith(QStringLiteral("select surname, given from famous_name"), {}, [&](const StreamRow& r) {
        const auto cps = codePointsOf(r.toText(1));
        if (cps.empty() || cps.size() > 2) return;
        t->famousNames_[r.toText(0)].insert(key(cps[0], cps.size() == 2 ? cps[1] : 0));
    });
    // Only two-character compound surnames are stored, as pair keys, for isCompoundSurname().
    for (const QString& surname : compoundSurnames()) {
        const auto cps = codePointsOf(surname);
        if (cps.size() == 2) t->compoundSurnames_.insert(key(cps[0], cps[1]));
    }
    return t;
}

const PairEvidence* PairTable::find(char32_t first, char32_t second) const
{
    const auto it = pairs_.constFind(key(first, second));
    // The pointer stays valid as long as the table lives; the table is never changed after read().
    return it == pairs_.constEnd() ? nullptr : &*it;
}

double PairTable::association(char32_t first, char32_t second) const
{
    const PairEvidence* e = find(first, second);
    // Even a pair no source knows keeps a joint of kPairPrior, so the logarithm stays finite and
    // negative rather than failing.
    const double joint = (e ? weight(*e) : 0.0) + kPairPrior;
    const double a = firstMass_.value(first) + kCharacterPrior;
    const double b = secondMass_.value(second) + kCharacterPrior;
    // The floor of 1 on the total keeps an empty table finite. For example, weight 64, masses 100
    // and 200 and total 10000 give log2(64.05·10000 / (130·230)) ≈ 4.42 bits.
    return std::log2(joint * std::max(total_, 1.0) / (a * b));
}

double PairTable::classAssociation(char32_t first, char32_t second) const
{
    const auto a = classOf_.constFind(first);
    const auto b = classOf_.constFind(second);
    // Either character without a class gives 0, meaning no evidence either way.
    if (a == classOf_.constEnd() || b == classOf_.constEnd()) return 0;
    return classPmi_[size_t(*a)][size_t(*b)];
}

double PairTable::placeFit(char32_t first, char32_t second) const
{
    // A character absent from a place contributes 0.
    return double(nameFirst_.value(first)) + double(nameSecond_.value(second));
}

QString PairTable::avoidedPair(char32_t first, char32_t second) const
{
    // Empty when the pair has no review.
    return avoidedPairs_.value(key(first, second));
}

const NameVotes* PairTable::nameVotes(char32_t first, char32_t second, bool boy) const
{
    const auto& votes = nameVotes_[boy ? 1 : 0];
    const auto it = votes.constFind(key(first, second));
    return it == votes.constEnd() ? nullptr : &*it;
}

const NameReview* PairTable::nameReview(char32_t first, char32_t second, bool boy) const
{
    const auto& reviews = nameReviews_[boy ? 1 : 0];
    const auto it = reviews.constFind(key(first, second));
    return it == reviews.constEnd() ? nullptr : &*it;
}

double PairTable::readerLean(char32_t first, char32_t second, bool boy) const
{
    // Selects the sex's pair of slots in readerLean_; the place is then added as 0 or 1.
    const size_t sex = boy ? 2 : 0;
    // A second of 0 marks a one-character name, which only takes the first-place lean.
    return double(readerLean_[sex].value(first)) + (second ? double(readerLean_[sex + 1].value(second)) : 0.0);
}

const QSet<quint64>* PairTable::famousGivenNames(const QString& surname) const
{
    const auto it = famousNames_.constFind(surname);
    return it == famousNames_.constEnd() ? nullptr : &*it;
}

const CharReview* PairTable::review(char32_t c) const
{
    const auto it = reviews_.constFind(c);
    return it == reviews_.constEnd() ? nullptr : &*it;
}

bool PairTable::passedOver(char32_t c, int place, bool boy) const
{
    // place must be 0 or 1, as read() fills only four sets.
    return passedOver_[size_t((boy ? 2 : 0) + place)].contains(c);
}

const PairTable::SurnameWord* PairTable::surnameWord(const QString& surname) const
{
    const auto it = surnameWords_.constFind(surname);
    return it == surnameWords_.constEnd() ? nullptr : &*it;
}

QString PairTable::surnameRadicalReason(const QString& surname, int radical) const
{
    const auto it = surnameRadicals_.constFind(surname);
    // An unknown surname and an unlisted radical both give an empty reason.
    return it == surnameRadicals_.constEnd() ? QString() : it->value(radical);
}

const QHash<int, QString>* PairTable::surnameRadicals(const QString& surname) const
{
    const auto it = surnameRadicals_.constFind(surname);
    return it == surnameRadicals_.constEnd() ? nullptr : &*it;
}

bool syllablesAlike(const PinyinSyllable& a, const PinyinSyllable& b)
{
    // A syllable with no letters is never alike, not even to another empty one.
    if (a.letters.isEmpty() || b.letters.isEmpty()) return false;
    if (a.letters == b.letters) return true;
    // zh ch sh → z c s, n → l, a final -ng → -n; compared without making strings, for the search.
    const auto initial = [](const PinyinSyllable& s) {
        // The initial is the first initialSize letters; zh, ch and sh lose the h, and n is read as
        // l.
        QStringView i = QStringView(s.letters).left(s.initialSize);
        if (i.size() == 2 && i[1] == u'h') i.chop(1);
        return i == u"n" ? QStringView(u"l") : i;
    };
    const auto final = [](const PinyinSyllable& s) {
        QStringView f = QStringView(s.letters).mid(s.initialSize);
        // A final -ng loses its g, so that it compares equal to -n; for example "zhang" and "zan"
        // reduce to z + an on both sides.
        if (f.endsWith(u"ng")) f.chop(1);
        return f;
    };
    return initial(a) == initial(b) && final(a) == final(b);
}
