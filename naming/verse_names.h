// Names from the poem library: the best given names for a surname and sex drawn from the lines of
// all poems or of one collection, each with the line it comes from. The characters of a name stand
// in one clause of a line (naming/verse_lines.h); function characters (the reviewed list of
// KelBirth.dll verse_function_char) and characters that do not suit the child's sex never do; the
// 音形义 judgement leaves out what it marks not to recommend, and no name is a word of
// verse_proper_word (places, people, bodies) or verse_unfit_word (reign titles, palaces, beauties of
// the harem, odd objects, empty words). Ranking: the 音形义 score, with a bonus for a word of the
// line and one for a famous poem, less for two neighbours that are no word of the line and for a
// word that is an act or a function word, plus how much the pair reads as a given name
// (naming/verse_name_likeness.h) and the pair score when one is given (naming/verse_pair_score.h);
// the numerology score breaks ties last. No character leans to the other sex, and a one-character
// name makes no ruled-out word with a one-character surname.
#pragma once

#include "naming/naming_options.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class QualityJudge;

// A choice of poems: the caption a parent sees and the collections (sg.d_coll) it takes.
struct VerseCollection {
    QString caption;      // "全部诗词", "诗经" …
    QStringList codes;    // empty: the whole library
};

// The choices in the order the page and the command list them, the whole library first.
QList<VerseCollection> verseCollections();
// The choice with this caption or collection code; the whole library for an empty text; nullopt for
// an unknown one.
std::optional<VerseCollection> verseCollectionNamed(const QString& text);

// How many names the page's library panel lists.
inline constexpr int kVerseNamesShown = 100;

// How well two characters go together as a given name, added to the 音形义 score; 0 when unknown,
// kUnfitVersePair for a pair that must not be recommended.
using VersePairScore = std::function<int(const QString& given)>;
inline constexpr int kUnfitVersePair = std::numeric_limits<int>::min();

struct VerseNameRequest {
    QString surname;              // trimmed; one or two characters
    ChildSex sex = ChildSex::Boy;
    bool oneCharacter = false;
    VerseCollection collection;   // default: the whole library
    QString first, second;        // preferred elements (PreferredElements); both empty: none
    int count = 30;
    VersePairScore pairScore;     // optional
    std::shared_ptr<const QualityJudge> judge;  // optional: made for surname and sex when empty
};

struct VerseName {
    QString given;
    QString line;          // the verse line as the poem has it
    QString markedLine;    // the line with the name's characters in 【】
    QString title, author, dynasty;
    int poem = 0;          // sg.d_num
    int fameRank = 0;      // sg.d_rank: 1 for the best known poem
    QString gloss;         // our sentence on what the line says; empty when we have none yet
    bool lineWord = false; // the two characters are a word of the line
    int quality = 0;       // 音形义
    int numerology = 0;    // the combination table's score of the stroke pattern
    int rankScore = 0;     // what the list is sorted by
};

// Throws DbError when a knowledge file cannot be read. Fewer names than asked when the poems hold
// no more.
QList<VerseName> recommendVerseNames(const VerseNameRequest& request);

// The sentence shown for a line without a gloss of ours: "（此句释义待补）".
QString missingGlossText();

// One name as jiaming-cli prints it and the page lists it:
// 林伊人(86分) 音形义92分	所谓【伊人】，在水一方。	《蒹葭（秦风）》 诗经·国风 先秦	<gloss>
QString verseNameLine(const QString& surname, const VerseName& name);
