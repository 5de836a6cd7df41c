#include "verse_lines.h"

namespace {

bool isHan(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff);
}

}  // namespace

QList<VersePair> versePairs(QStringView line, bool oneCharacter, const VerseLexicon& lexicon)
{
    const auto& usable = lexicon.usable;
    const auto& isWord = lexicon.isWord;
    QList<VersePair> words, others;
    qsizetype start = 0;
    while (start < line.size()) {
        // One clause: the run of Han characters from start.
        while (start < line.size() && !isHan(line[start])) ++start;
        qsizetype end = start;
        while (end < line.size() && isHan(line[end])) ++end;
        // A character that makes a word with a neighbour is bound to it: a pair that takes it without
        // that neighbour cuts a word of the line apart (与子成说 gives no 子成, 君子阳阳 no 子阳).
        const auto wordAt = [&](qsizetype i) { return i >= start && i + 1 < end && isWord(line.sliced(i, 2)); };
        const auto bound = [&](qsizetype i) { return wordAt(i - 1) || wordAt(i); };
        const auto denied = [&](qsizetype i) { return i > start && lexicon.negation(line[i - 1]); };
        // A character doubled in the line (赫赫, 兢兢业业) reads as the doubled word, not on its own.
        const auto doubled = [&](qsizetype i) {
            return (i > start && line[i - 1] == line[i]) || (i + 1 < end && line[i + 1] == line[i]);
        };
        for (qsizetype i = start; i < end; ++i) {
            if (!usable(line[i]) || doubled(i) || denied(i)) continue;
            if (oneCharacter) {
                others.append({i, -1, false});
                continue;
            }
            for (qsizetype j = i + 1; j < end; ++j) {
                if (!usable(line[j]) || line[j] == line[i] || doubled(j) || denied(j)) continue;
                const bool word = j == i + 1 && wordAt(i);
                if (word) {
                    // Two words overlapping (风雨声, 沧海月): the line reads the other one.
                    if (!wordAt(i - 1) && !wordAt(j)) words.append({i, j, true});
                }
                else if (!bound(i) && !bound(j))
                    others.append({i, j, false});
            }
        }
        start = end;
    }
    return words + others;
}

QString markedVerseLine(QStringView line, const VersePair& pair)
{
    QString out;
    out.reserve(line.size() + 4);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool marked = i == pair.first || i == pair.second;
        const bool neighbours = pair.second == pair.first + 1;  // 【伊人】: one bracket pair
        const bool joinsNext = neighbours && i == pair.first;
        const bool joinsPrevious = neighbours && i == pair.second;
        if (marked && !joinsPrevious) out += u'【';
        out += line[i];
        if (marked && !joinsNext) out += u'】';
    }
    return out;
}

QString verseLineKey(QStringView line)
{
    QString key;
    for (QChar c : line)
        if (isHan(c)) key += c;
    return key;
}
