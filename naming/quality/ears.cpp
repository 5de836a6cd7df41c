// Loading the word lists of the three ears beyond Mandarin: Cantonese, English and initials.
#include "judge.h"
#include "judge_internal.h"

#include "data/query.h"

namespace {

// Cantonese tones that listeners easily run together, so that a word one of them away is still
// heard: the two rising tones (2 and 5), and the mid and low level tones (3 and 6, 4 and 6).
bool nearCantoneseTone(int a, int b)
{
    // Pairs are unordered, so (5, 2) counts like (2, 5); no pair repeats a tone, so a tone is
    // never near itself and exact tones are left to the toned keys.
    const auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(2, 5) || pair(3, 6) || pair(4, 6);
}

// Any kind outside this list, empty text included, is not serious.
bool seriousKind(const QString& kind)
{
    static const QStringList kSerious = {QStringLiteral("死亡"), QStringLiteral("疾病"), QStringLiteral("身体"),
                                         QStringLiteral("排泄"), QStringLiteral("粗俗"), QStringLiteral("辱骂"),
                                         QStringLiteral("犯罪")};
    return kSerious.contains(kind);
}

}  // namespace

// Each of the four scans fills its own members of lists. A Cantonese key packs each syllable's
// interned id with its tone through tonedPart, so lookups must build keys the same way.
void QualityJudge::loadEars(Query& q, WordLists& lists)
{
    q.scanWith(QStringLiteral("select word, jyutping, kind, reason from cantonese_ill_word"), {}, [&](const StreamRow& r) {
        const QStringList parts = r.toText(1).split(u' ', Qt::SkipEmptyParts);
        const int n = int(parts.size());
        // Keys hold at most four parts, and a lone syllable is not kept.
        if (n < 2 || n > 4) return;
        std::array<quint16, 4> ids{};
        std::array<int, 4> tones{};
        for (int i = 0; i < n; ++i) {
            const QString& p = parts[i];
            // For "sei2", the letters "sei" are interned and the tone is 2.
            if (p.size() < 2 || !p.back().isDigit()) return;  // a malformed row matches nothing
            ids[size_t(i)] = jyutpingSyllableId(p.chopped(1));
            tones[size_t(i)] = p.back().digitValue();
        }
        // The word's index in cantoneseWords becomes the value of its keys.
        const int word = int(lists.cantoneseWords.size());
        lists.cantoneseWords.push_back({r.toText(0), r.toText(2), r.toText(3), n});
        std::array<quint16, 4> key{};
        for (int i = 0; i < n; ++i) key[size_t(i)] = tonedPart(ids[size_t(i)], tones[size_t(i)]);
        // The first row to claim a sound keeps the key; a later word of the same sound is still
        // stored in cantoneseWords but is not reached through this key.
        if (!lists.cantoneseToned.contains(packed(key, n))) lists.cantoneseToned.insert(packed(key, n), word);
        if (n != 2 || !seriousKind(r.toText(2))) return;
        // Each syllable in turn takes every tone near its own while the other keeps its tone. A
        // first syllable of tone 6 gives two keys, with tone 3 and with tone 4 there.
        for (int at = 0; at < 2; ++at)
            for (int t = 1; t <= 6; ++t) {
                if (!nearCantoneseTone(t, tones[size_t(at)])) continue;
                std::array<quint16, 4> near = key;
                near[size_t(at)] = tonedPart(ids[size_t(at)], t);
                if (!lists.cantoneseNear.contains(packed(near, 2))) lists.cantoneseNear.insert(packed(near, 2), word);
            }
    });
    q.scanWith(QStringLiteral("select word from english_word"), {},
               [&](const StreamRow& r) { lists.englishWords.insert(r.toText(0).toLower()); });
    // Only when how is "首" does a word also count as the start of a longer given name.
    q.scanWith(QStringLiteral("select word, how, reason from english_embarrassing"), {}, [&](const StreamRow& r) {
        const QString word = r.toText(0).toLower();
        const bool prefix = r.toText(1) == QStringLiteral("首");
        lists.embarrassing.insert(word, {prefix, r.toText(2)});
        // These hashes let a search rule out most names before any text is built.
        lists.embarrassingHashes.insert(foldedLetterHash(word));
        if (prefix) lists.embarrassingStartHashes.insert(foldedLetterHash(word));
    });
    q.scanWith(QStringLiteral("select initials, reading, serious from initials_teased"), {}, [&](const StreamRow& r) {
        const QString initials = r.toText(0).toUpper();
        lists.initials.insert(initials, {r.toText(1), r.toInt(2) == 1});
        lists.initialsHashes.insert(foldedLetterHash(initials));
    });
}
