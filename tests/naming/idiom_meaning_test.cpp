// The idiom and the meaning the idiom mode shows beside a name.
#include "naming/idiom_meaning.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TEST(IdiomOfName, PrefersAnIdiomHoldingTheWholeName)
{
    // The order of lines matters, since ties are broken by list position.
    const QStringList lines = {str("光明正大"), str("明明白白"), str("正大光明"), str("聪明才智")};
    const struct { const char* given; const char* want; const char* why; } cases[] = {
        {"明智", "聪明才智", "both characters in one idiom beat the earlier idiom with one"},
        {"正明", "光明正大", "the first idiom with both, in list order"},
        {"白雪", "明明白白", "none holds both: the first holding the first character"},
        {"雪白", "明明白白", "the first character is in none: one holding the second"},
        {"雪", "", "no idiom holds it"},
        {"", "", "no name"},
    };
    // The why text names the rule each case exercises when it fails.
    for (const auto& c : cases) EXPECT_EQ(idiomOfName(str(c.given), lines), str(c.want)) << c.why;
}

TEST(MeaningOfName, GlossesEachCharacterOnceAndSkipsThoseWithout)
{
    const GlossOf gloss = [](const QString& zi) {
        return zi == str("梓") ? str("故乡") : zi == str("宸") ? str("帝王居所") : QString();
    };
    EXPECT_EQ(meaningOfName(str("梓宸"), gloss), str("梓：故乡；宸：帝王居所"));
    // A repeated character is glossed once. Parts are joined by ； and each character is set off
    // from its gloss by ：.
    EXPECT_EQ(meaningOfName(str("梓梓"), gloss), str("梓：故乡"));
    EXPECT_EQ(meaningOfName(str("雪宸"), gloss), str("宸：帝王居所"));
    // With no glossed character the meaning is an empty string.
    EXPECT_EQ(meaningOfName(str("雪"), gloss), QString());
}

TEST(CachedGlossLookup, ReadsTheKnowledgeFilesGlosses)
{
    BuiltDbs dbs;
    const GlossOf gloss = cachedGlossLookup();
    const QString first = gloss(str("明"));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(gloss(str("明")), first) << "the remembered gloss is the one read";
    // A Latin letter has no gloss.
    EXPECT_TRUE(gloss(str("A")).isEmpty());
}
