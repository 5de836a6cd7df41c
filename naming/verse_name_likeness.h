// How much two characters taken from a line read as a given name a parent would pick, rather than as
// the line's word: readers shortlist pairs whose characters stand in many real given names in those
// places (思齐, 浩然), and pass over a word of everyday speech (清风, 朝阳), an adjective said as a word
// (悠远, 淡泊), a word read as some person's name (鹤鸣, 恩泽) and a stock image of verse and idiom
// (明月, 秋月). The points are added to a poem name's ranking score (naming/verse_names.cpp).
#pragma once

#include "naming/naming_options.h"

#include <QString>
#include <QStringView>

class PairTable;

// What the verse word list (KelBirth.dll verse_word) says of a two-character word.
struct VerseWordFacts {
    int everyday = 0;  // how often it is used in today's writing
    QString pos;       // its part of speech (python3-jieba's tags)
};

// Points for a given name of one or two characters; word is null when the pair is no word of the
// verse word list.
int verseNameLikeness(const PairTable& table, QStringView given, const VerseWordFacts* word);

// A character of the name leans to the other sex in the reviewed characters (鹤 for a girl).
bool leansToOtherSex(const PairTable& table, QStringView given, ChildSex sex);
