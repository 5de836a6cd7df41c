// 英文: the name as a school or a visa office abroad reads it, in its passport spelling. A given name
// that spells a word a child would be teased with (DIE, DONG) is serious; one that begins with a
// rude word (SHITING) is noted; an ordinary English word (FANG, PAN) is only said.
#include "judge.h"
#include "judge_internal.h"

namespace {

constexpr int kEmbarrassingPenalty = 40;
constexpr int kRudeStartPenalty = 10;

}  // namespace

int QualityJudge::englishEar(const CharFacts* const* f, int n, int surnameCount, unsigned& flags, Notes* notes) const
{
    // Without sentences, most names spell nothing of the list: tell so from the letters' hashes
    // (the whole spelling, and its starts of four to six letters) before building any text.
    if (!notes) {
        quint64 hash = kLetterHashStart;
        int letters = 0;
        bool maybe = false;
        for (int i = surnameCount; i < n; ++i)
            for (QChar c : f[i]->passportSyllable) {
                if (letters >= 4 && letters <= 6) maybe = maybe || lists_->embarrassingStartHashes.contains(hash);
                hash = foldedLetterHash(hash, c);
                ++letters;
            }
        if (!maybe && !lists_->embarrassingHashes.contains(hash)) return 0;
    }
    QString given;
    for (int i = surnameCount; i < n; ++i) given += f[i]->passportSyllable;
    const QString word = given.toLower();
    int penalty = 0;
    QString warning;
    if (const auto it = lists_->embarrassing.constFind(word); it != lists_->embarrassing.constEnd()) {
        flags |= kSoundsIll;
        penalty = kEmbarrassingPenalty;
        if (notes) warning = QStringLiteral("名字拼写 %1 恰是英文单词 %2，%3").arg(given, word, it->reason);
    } else {
        // A rude start is one of the list's words of four letters or more: look up those beginnings
        // rather than walk the list for each of a search's names.
        for (qsizetype k = 4; k < word.size() && k <= 6; ++k) {
            const auto start = lists_->embarrassing.constFind(word.left(k));
            if (start == lists_->embarrassing.constEnd() || !start->prefix) continue;
            penalty = kRudeStartPenalty;
            if (notes) warning = QStringLiteral("名字拼写 %1 以 %2 开头，%3").arg(given, start.key().toUpper(), start->reason);
            break;
        }
    }
    if (!notes) return penalty;
    QString surname;
    for (int i = 0; i < surnameCount; ++i) surname += f[i]->passportSyllable;
    const QString spelling = QStringLiteral("护照拼写 ") + surname + u' ' + given;
    if (!warning.isEmpty()) {
        notes->warn(QualityCheck::English, spelling + QStringLiteral("；") + warning);
    } else if (lists_->englishWords.contains(word)) {
        notes->pass(QualityCheck::English, spelling + QStringLiteral("，名字拼写恰是英文单词 %1，无不雅含义").arg(word));
    } else {
        notes->pass(QualityCheck::English, spelling + QStringLiteral("，不构成英文单词"));
    }
    return penalty;
}
