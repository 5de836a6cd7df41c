// How a surname is read: many surname characters have a reading of their own that is not the
// dictionary's first (单 Shàn, 曾 Zēng, 区 Ōu, 葛 Gě), and compound surnames read as one
// (诸葛 Zhūgě, 尉迟 Yùchí, 万俟 Mòqí). The judgement, both name reports, the passport spelling and
// the initials tool all read the surname through here.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

struct SurnameReading {
    int length = 0;         // characters of the surname at the start of the text: 1 or 2
    QStringList syllables;  // one tone-marked syllable per character ("zhū", "gě")
};

// The surname reading of the surname that starts name: a compound surname first, then a single
// character; length 0 when the surname at its start reads as the dictionary's first reading.
SurnameReading surnameReadingAt(QStringView name);

// The reading of a whole surname as entered, one syllable per character; empty when no character of
// it has a reading of its own.
QStringList surnameSyllables(QStringView surname);

// "shàn" → "shan", "lǜ" → "lü": the letters of a tone-marked syllable.
QString toneless(QStringView syllable);
