// 粤语: the name as a Hong Kong or Guangzhou listener hears it. Each character's Cantonese reading
// (char_jyutping) in every window of two to four syllables that reaches into the given name, against
// the Cantonese ill-word list: the same tones, or for the serious kinds one tone that listeners run
// together with the word's.
#include "judge.h"
#include "judge_internal.h"

namespace {

constexpr int kCantonesePenalty = 40;

}  // namespace

int QualityJudge::cantoneseEar(const CharFacts* const* f, int n, int surnameCount, unsigned& flags, Notes* notes) const
{
    bool readable = true;
    for (int i = 0; i < n; ++i) readable = readable && f[i]->jyutId != 0;
    QStringList reading;
    if (notes)
        for (int i = 0; i < n; ++i) reading << (f[i]->jyutping.isEmpty() ? QStringLiteral("?") : f[i]->jyutping);
    int found = -1, foundAt = 0, foundLength = 0;
    bool exact = true;
    for (int length = std::min(4, n); length >= 2 && found < 0; --length)
        for (int at = 0; at + length <= n && found < 0; ++at) {
            if (at + length <= surnameCount) continue;  // the surname alone is no choice of the parents
            std::array<quint16, 4> key{};
            bool known = true;
            for (int k = 0; k < length; ++k) {
                known = known && f[at + k]->jyutId != 0;
                key[size_t(k)] = tonedPart(f[at + k]->jyutId, f[at + k]->jyutTone);
            }
            if (!known) continue;
            const quint64 packedKey = packed(key, length);
            if (auto it = lists_->cantoneseToned.constFind(packedKey); it != lists_->cantoneseToned.constEnd()) {
                found = *it, foundAt = at, foundLength = length, exact = true;
            } else if (length == 2) {
                if (auto near = lists_->cantoneseNear.constFind(packedKey); near != lists_->cantoneseNear.constEnd())
                    found = *near, foundAt = at, foundLength = length, exact = false;
            }
        }
    if (found < 0) {
        if (notes)
            notes->pass(QualityCheck::Cantonese, readable ? QStringLiteral("粤语读作 %1，未发现不雅的谐音").arg(reading.join(u' '))
                                                          : QStringLiteral("有字粤语读音不详（%1），未能判断").arg(reading.join(u' ')));
        return 0;
    }
    flags |= kSoundsIll;
    if (notes) {
        const IllWord& w = lists_->cantoneseWords[size_t(found)];
        QString span;
        for (int k = foundAt; k < foundAt + foundLength; ++k) span += f[k]->character;
        notes->warn(QualityCheck::Cantonese, QStringLiteral("粤语读作 %1，%2 %3 %4（%5）")
                                                 .arg(reading.join(u' '), span, exact ? QStringLiteral("音同") : QStringLiteral("音近"),
                                                      quoted(w.word), w.reason));
    }
    return kCantonesePenalty;
}
