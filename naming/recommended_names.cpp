#include "recommended_names.h"

#include "naming/quality/pairs.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

struct Ranked {
    int tier;
    int rank, quality, numerology, index;
};

}  // namespace

int recommendationTier(int quality, const PairVerdict& pair)
{
    // The shares that open tiers 2 to 5: a name read 选 and one read 佳 that no list reader has read
    // yet stand in tiers 2 and 3; the votes of list readers move a name up or down from there.
    static constexpr double kTierShares[] = {0.09, kChosenShare, 0.30, 0.45};
    int tier = 1;
    for (double share : kTierShares) tier += pair.shortlistShare >= share ? 1 : 0;
    // Readers chose names without the child's surname; one that reads worse with this surname than
    // without it (tones alike, shared sounds) comes after those it suits.
    if (pair.chosen && tier >= 2 && quality >= kChosenQuality) return tier - (pair.surnameFit < 0 ? 1 : 0);
    return pair.known && quality >= kFirstTierQuality ? 1 : 0;
}

QList<RecommendedName> recommendNames(const QualityJudge& judge, const NameCandidates& candidates, int count)
{
    // How well the two characters go together and suit the surname counts with the 音形义 score.
    const PairJudge pairs(judge);
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(candidates.count / 2));
    for (int i = 0; i < candidates.count; ++i) {
        const QString given = candidates.given(i);
        const QualityAssessment a = judge.assess(given);
        if (!a.recommendable()) continue;
        const PairVerdict p = pairs.judge(given, false);
        if (!p.unfit) ranked.push_back({recommendationTier(a.score, p), a.score + p.points, a.score, candidates.score(i), i});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.tier != b.tier) return a.tier > b.tier;
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.numerology != b.numerology) return a.numerology > b.numerology;
        return a.index < b.index;
    });
    QList<RecommendedName> out;
    QSet<QString> taken;
    QHash<QChar, int> uses;
    for (const Ranked& r : ranked) {
        if (out.size() >= count) break;
        const QString given = candidates.given(r.index);
        if (taken.contains(given)) continue;
        bool overused = false;
        for (QChar c : given) overused = overused || uses.value(c) >= kMaxNamesPerCharacter;
        if (overused) continue;
        taken.insert(given);
        for (QChar c : given) ++uses[c];
        RecommendedName name;
        name.given = given;
        name.line = candidates.line(r.index);
        name.quality = r.quality;
        name.pair = r.rank - r.quality;
        name.numerology = r.numerology;
        const PairVerdict verdict = pairs.judge(given);
        name.why = verdict.why;
        QStringList reason;
        if (!verdict.why.isEmpty()) reason << verdict.why;
        reason << verdict.problems;
        reason << judge.judge(given).reason();
        name.reason = reason.join(u'\n');
        out << name;
    }
    return out;
}

NameCandidates candidatesFromLines(const QString& surname, const QStringList& lines)
{
    const qsizetype cut = surname.size();
    NameCandidates c;
    c.count = int(lines.size());
    c.given = [lines, cut](int i) {
        const QString& line = lines[i];
        const qsizetype open = line.indexOf(u'(');
        return line.mid(cut, (open < 0 ? line.size() : open) - cut).trimmed();
    };
    c.score = [lines](int i) {
        const QString& line = lines[i];
        const qsizetype open = line.indexOf(u'(');
        if (open < 0) return 0;
        int value = 0;
        for (qsizetype k = open + 1; k < line.size() && line[k].isDigit(); ++k) value = value * 10 + line[k].digitValue();
        return value;
    };
    c.line = [lines](int i) { return lines[i].trimmed(); };
    return c;
}

QString recommendedLine(const RecommendedName& name)
{
    return name.line + QStringLiteral(" 音形义%1分").arg(name.quality);
}
