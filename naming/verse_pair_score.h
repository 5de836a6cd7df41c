// The pair judgement of naming/quality/pairs.h as poem naming's VersePairScore: how well the two
// characters go together and suit the surname and the child's sex (the reviewed characters of
// char_review: 避用 keeps a name out, 偏男 / 偏女 and 老派 lower it). Every maker of names from the
// poem library (the page's library tab, jiaming-cli, the bench) goes through judgeVersePairs, so
// they rank alike.
#pragma once

#include "naming/verse_names.h"

// The score of a given name under this judge: the pair's points, or kUnfitVersePair when the pair
// judgement keeps it out of recommended lists.
VersePairScore versePairScore(std::shared_ptr<const QualityJudge> judge);

// Makes the request's judge for its surname and sex (unless it has one) and the pair score over it.
// Throws DbError when a knowledge file cannot be read.
void judgeVersePairs(VerseNameRequest& request);
