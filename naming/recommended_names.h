// The recommended view of every naming mode: the names of the higher tier (recommendationTier) first; within each, the best names of a search by their 音形义 score together with how well the two
// characters go together and suit the surname (naming/quality/pairs.h), ties broken by the numerology
// score and then by the order the search gave them. A name with a
// 谐音, a rare character or a character not to choose is left out, and so is a repeat of a name
// already taken; no character stands in more than kMaxNamesPerCharacter names, so the list offers
// a parent a choice rather than one character in thirty variations.
#pragma once

#include "naming/quality/judge.h"
#include "naming/quality/pairs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

inline constexpr int kMaxNamesPerCharacter = 3;
// How many names the pages show in their recommended lists.
inline constexpr int kRecommendedListSize = 100;

struct RecommendedName {
    QString given;
    QString line;         // the search's own line for the name, as 王梓宸(93分)
    int quality = 0;      // the 音形义 score
    int pair = 0;         // the pair judgement's points: the list is ranked by quality + pair
    int numerology = 0;   // the search's score
    QString why;          // one sentence of why the two characters go together, or empty
    QString reason;       // that sentence and the judgement's sentences, for a tool tip
};

// The candidates of a search, read by index: its given names and their numerology scores.
struct NameCandidates {
    int count = 0;
    std::function<QString(int)> given;
    std::function<int(int)> score;
    std::function<QString(int)> line;
};

// The tiers of a recommended list, each ranked on its own: 2 to 5, a chosen name that also sounds
// well with the surname (音形义 at least kChosenQuality), by the share of parents who would shortlist
// it (PairVerdict::shortlistShare: a name read 佳 on its own stands in 3, one shortlisted in a list
// (选) in 2, until list readers' votes move it); 1, a pair sources vouch for, no character the review
// finds fault with, and a good 音形义 score; 0, the rest.
// A chosen name that the surname's sound and meaning take points from (PairVerdict::surnameFit)
// stands one tier lower, so that surnames of another sound lead with other names.
inline constexpr int kFirstTierQuality = 85;
inline constexpr int kChosenQuality = 80;
int recommendationTier(int quality, const PairVerdict& pair);

QList<RecommendedName> recommendNames(const QualityJudge& judge, const NameCandidates& candidates, int count);

// Candidates from name lines such as 王梓宸(93分) or 王梓宸(93), all starting with the surname.
NameCandidates candidatesFromLines(const QString& surname, const QStringList& lines);

// The line of the recommended list: the search's line and the 音形义 score, as 王梓宸(93分) 音形义95分.
QString recommendedLine(const RecommendedName& name);
