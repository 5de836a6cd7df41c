// The line rule of poem naming: which characters of a verse line may make a given name, and in
// which order they are offered. A name's characters stand in one clause of the line (the stretch
// between two punctuation marks), in the poem's order. Two neighbours that are a word of the line
// (伊人, 蒹葭) come first, then the other pairs of the clause, each group in reading order; a pair
// that is no word never takes a character that makes a word with a neighbour (与子成说: no 子成), and
// no pair takes a doubled character (赫赫, 兢兢业业), which reads only as the doubled word. Plain
// functions on text: the search feeds them the characters a name may hold and the words it knows.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

struct VersePair {
    qsizetype first = 0, second = -1;  // positions in the line (UTF-16 units); second −1: one character
    bool word = false;                 // two neighbours that are a word of the line
};

// What the rule knows of characters and words.
struct VerseLexicon {
    std::function<bool(QChar)> usable;         // may stand in a name
    std::function<bool(QChar)> negation;       // 不 无 莫 …: what follows it is denied
    std::function<bool(QStringView)> isWord;   // two neighbours are a word
};

// The candidate names of one verse line. One-character names: every usable character, in reading
// order. Nothing right after a negation is taken (不可求思 gives no 可求, 无敢驰驱 no 敢驰): the line
// says the opposite of the name.
QList<VersePair> versePairs(QStringView line, bool oneCharacter, const VerseLexicon& lexicon);

// The line with the name's characters marked: 所谓【伊人】，在水一方。 for neighbours, 【关】雎【鸠】 for
// two apart.
QString markedVerseLine(QStringView line, const VersePair& pair);

// The line's characters without punctuation or blanks: the key of its gloss.
QString verseLineKey(QStringView line);
