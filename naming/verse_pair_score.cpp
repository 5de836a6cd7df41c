#include "verse_pair_score.h"

#include "naming/quality/pairs.h"

VersePairScore versePairScore(std::shared_ptr<const QualityJudge> judge)
{
    // The PairJudge points into the QualityJudge: the function holds both so neither outlives the other.
    auto pairs = std::make_shared<const PairJudge>(*judge);
    return [judge = std::move(judge), pairs](const QString& given) {
        const PairVerdict verdict = pairs->judge(given, false);
        return verdict.unfit ? kUnfitVersePair : verdict.points;
    };
}

void judgeVersePairs(VerseNameRequest& request)
{
    if (!request.judge)
        request.judge = std::make_shared<const QualityJudge>(QualityJudge::forSearch(request.surname.trimmed(), request.sex));
    request.pairScore = versePairScore(request.judge);
}
