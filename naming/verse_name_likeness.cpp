#include "verse_name_likeness.h"

#include "naming/quality/pairs.h"

#include <algorithm>
#include <cmath>

namespace {

// A pair whose characters each stand in some dozens of real given names in their places (about nine
// bits of place fit) earns nothing; each bit more or less moves it by three points.
constexpr double kPlaceFitMiddle = 9.0;
constexpr double kPointsPerPlaceBit = 3.0;
constexpr int kPlaceFitFloor = -14, kPlaceFitCeiling = 10;
// A word used more often than this in today's writing starts to read as that word.
constexpr int kEverydayFrom = 30;
constexpr int kEverydayCeiling = 12;
// jieba reads the word as a person's or a transliterated name: a name someone bore, not one to give.
constexpr int kPersonWordPenalty = 8;
// An adjective said as a name (悠远, 清心) reads as a description; the 然 words (焕然, 斐然) are tagged
// as state words (z) and stay unpenalised.
constexpr int kAdjectivePenalty = 6;
// Idioms and lines that join the pair more than twice make it a stock image.
constexpr int kStockImageFrom = 3;
constexpr int kStockImageCeiling = 12;
// A noun in 子 names a kind of person or thing (舟子 the boatman, 宗子 the heir), not a child.
constexpr int kPersonNounPenalty = 12;
// A pair parents of recent years chose.
constexpr int kRecentNameBonus = 4;

char32_t codePoint(QStringView s, qsizetype i) { return s[i].unicode(); }

}  // namespace

int verseNameLikeness(const PairTable& table, QStringView given, const VerseWordFacts* word)
{
    if (given.size() != 2) return 0;
    const char32_t a = codePoint(given, 0), b = codePoint(given, 1);
    const double place = kPointsPerPlaceBit * (table.placeFit(a, b) - kPlaceFitMiddle);
    int points = std::clamp(int(std::lround(place)), kPlaceFitFloor, kPlaceFitCeiling);
    if (word) {
        if (word->everyday >= kEverydayFrom)
            points -= std::min(kEverydayCeiling, int(std::lround(3 * std::log2(word->everyday / (kEverydayFrom / 2.0)))));
        if (word->pos == u"nr" || word->pos == u"nrt") points -= kPersonWordPenalty;
        else if (word->pos == u"a") points -= kAdjectivePenalty;
        if (word->pos.startsWith(u'n') && given[1] == u'子') points -= kPersonNounPenalty;
    }
    if (const PairEvidence* e = table.find(a, b)) {
        const int joined = e->phrases + e->verses;
        if (joined >= kStockImageFrom) points -= std::min(kStockImageCeiling, 3 * (joined - kStockImageFrom + 1));
        if (e->recent > 0) points += kRecentNameBonus;
    }
    return points;
}

bool leansToOtherSex(const PairTable& table, QStringView given, ChildSex sex)
{
    const int other = sex == ChildSex::Boy ? -1 : 1;
    return std::any_of(given.begin(), given.end(), [&](QChar c) {
        const CharReview* r = table.review(c.unicode());
        return r && r->lean == other;
    });
}
