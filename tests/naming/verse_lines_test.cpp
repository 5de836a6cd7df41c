// The line rule of poem naming on plain text: words of the line first, pairs inside one clause in
// the poem's order, no character cut from its word, none doubled, none after a negation, and the
// marks around a name's characters.
#include "naming/verse_lines.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// A lexicon of a few words; every character usable except the function characters listed.
VerseLexicon lexicon(const char* words, const char* functionChars = "之所在一兮于不无")
{
    const QString unusable = str(functionChars);
    const QStringList list = str(words).split(u' ', Qt::SkipEmptyParts);
    return {[unusable](QChar c) { return !unusable.contains(c); }, [](QChar c) { return c == u'不' || c == u'无'; },
            [list](QStringView w) { return list.contains(w.toString()); }};
}

// The given names of a line in the order offered, "伊人* 伊方" with * for a word of the line.
QString offered(const char* line, const VerseLexicon& lex, bool oneCharacter = false)
{
    const QString text = str(line);
    QStringList names;
    for (const VersePair& p : versePairs(text, oneCharacter, lex))
        names << QString(text[p.first]) + (p.second >= 0 ? QString(text[p.second]) : QString()) + (p.word ? "*" : "");
    return names.join(u' ');
}

}  // namespace

TEST(VerseLines, OffersTheWordsOfTheLineFirstThenThePairsOfEachClauseInReadingOrder)
{
    const struct { const char* line; const char* words; const char* offered; const char* why; } cases[] = {
        {"所谓伊人，在水一方。", "伊人", "伊人* 水方",
         "伊人 first; 伊 and 人 go with no other; no pair across the comma; 所 在 一 are function characters"},
        {"蒹葭苍苍，白露为霜。", "蒹葭 白露", "蒹葭* 白露* 为霜",
         "苍苍 is doubled; 白 and 露 are bound in their word, so only 为霜 is left besides the words"},
        {"与子成说。", "成说", "成说* 与子", "no 子成 or 子说: they would cut 成说 apart"},
        {"汉有游女，不可求思。", "", "汉有 汉游 汉女 有游 有女 游女 求思",
         "nothing right after 不: no 可求 and no 可思"},
        {"江有无涯。", "", "江有", "nothing right after 无, as the second character either: no 江涯"},
        {"夜来风雨声。", "风雨 雨声", "夜来",
         "风雨 and 雨声 overlap, so neither is offered and 风 雨 声 are bound"},
    };
    for (const auto& c : cases) EXPECT_EQ(offered(c.line, lexicon(c.words)), str(c.offered)) << c.why;
}

TEST(VerseLines, OneCharacterNamesAreTheUsableCharactersOfTheLine)
{
    EXPECT_EQ(offered("关关雎鸠，在河之洲。", lexicon(""), true), str("雎 鸠 河 洲")) << "关关 doubled; 在 之 unusable";
}

TEST(VerseLines, MarksTheNamesCharactersInTheLine)
{
    const QString line = str("所谓伊人，在水一方。");
    EXPECT_EQ(markedVerseLine(line, {2, 3, true}), str("所谓【伊人】，在水一方。"));
    EXPECT_EQ(markedVerseLine(line, {1, 3, false}), str("所【谓】伊【人】，在水一方。"));
    EXPECT_EQ(markedVerseLine(line, {6, -1, false}), str("所谓伊人，在【水】一方。"));
    EXPECT_EQ(verseLineKey(line), str("所谓伊人在水一方"));
}
