// What the files of the 音形义 judgement share among themselves and nobody else: the sentences a
// judgement collects, the interned syllables and the keys of the word lists.
#pragma once

#include "naming/quality/judge.h"

#include <QString>
#include <QStringList>
#include <array>

struct QualityJudge::Notes {
    std::array<QStringList, kQualityCheckCount> warnings;
    std::array<QString, kQualityCheckCount> good;
    void warn(QualityCheck c, const QString& s) { warnings[size_t(c)] << s; }
    void pass(QualityCheck c, const QString& s) { good[size_t(c)] = s; }
};

// Pinyin letters ("zhang") and Jyutping letters ("zoeng") as small numbers, the same in every judge
// of the process; each kind has its own numbers.
quint16 qualitySyllableId(const QString& letters);
quint16 jyutpingSyllableId(const QString& letters);

// Up to four syllables of 16 bits each in one key; 0 marks an unused place, so lengths differ.
inline quint64 packed(const std::array<quint16, 4>& parts, int count)
{
    quint64 key = 0;
    for (int i = 0; i < count; ++i) key |= quint64(parts[size_t(i)]) << (16 * i);
    return key;
}

// A syllable with its tone in one number: its id × 8 + the tone (0 … 7).
inline quint16 tonedPart(quint16 id, int tone)
{
    return quint16(id * 8 + tone);
}

// Latin letters, case folded, hashed into one number (FNV-1a), so that a search can look a spelling
// up without building a string; a hit is confirmed on the spelling itself.
inline quint64 foldedLetterHash(quint64 hash, QChar c)
{
    const char16_t u = c.unicode();
    return (hash ^ quint64(u >= u'A' && u <= u'Z' ? u | 0x20 : u)) * 0x100000001b3ULL;
}
inline constexpr quint64 kLetterHashStart = 0xcbf29ce484222325ULL;
inline quint64 foldedLetterHash(QStringView text)
{
    quint64 hash = kLetterHashStart;
    for (QChar c : text) hash = foldedLetterHash(hash, c);
    return hash;
}

inline QString quoted(const QString& text)
{
    return QStringLiteral("「") + text + QStringLiteral("」");
}
