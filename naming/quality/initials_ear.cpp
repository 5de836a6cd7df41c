// 缩写: the name's initials, surname first (孙彬 → SB), as classmates read them, against the initials
// children are teased with in Chinese net slang and in English. A rude reading is serious; a merely
// awkward one (WC) is noted.
#include "judge.h"
#include "judge_internal.h"

namespace {

constexpr int kRudeInitialsPenalty = 40;
constexpr int kAwkwardInitialsPenalty = 4;

}  // namespace

int QualityJudge::initialsEar(const CharFacts* const* f, int n, int /*surnameCount*/, unsigned& flags, Notes* notes) const
{
    if (!notes) {  // a search: most initials are no teased ones, which their hash tells without text
        quint64 hash = kLetterHashStart;
        for (int i = 0; i < n; ++i)
            if (!f[i]->passportSyllable.isEmpty()) hash = foldedLetterHash(hash, f[i]->passportSyllable.front());
        if (!lists_->initialsHashes.contains(hash)) return 0;
    }
    QString initials;
    for (int i = 0; i < n; ++i)
        if (!f[i]->passportSyllable.isEmpty()) initials += f[i]->passportSyllable.front();
    const auto it = lists_->initials.constFind(initials);
    if (it == lists_->initials.constEnd()) {
        if (notes) notes->pass(QualityCheck::Initials, QStringLiteral("缩写为 %1，没有不好的读法").arg(initials));
        return 0;
    }
    if (it->serious) flags |= kSoundsIll;
    if (notes) notes->warn(QualityCheck::Initials, QStringLiteral("缩写为 %1，会被读作%2").arg(initials, it->reading));
    return it->serious ? kRudeInitialsPenalty : kAwkwardInitialsPenalty;
}
