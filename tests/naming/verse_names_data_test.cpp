// The poem library as built and the names drawn from its lines: its size and fame order, the
// reviewed conversions, the function characters, the search, and the names of the whole library
// and of one collection.
#include "naming/poem_library.h"
#include "naming/verse_lines.h"
#include "naming/verse_names.h"
#include "naming/verse_name_likeness.h"
#include "naming/verse_pair_score.h"
#include "naming/quality/pairs.h"

#include "data/query.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Converts a UTF-8 literal so the Chinese text in the queries, expectations and failure messages
// reaches Qt as intended.
QString str(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

// The distinct-rank count equals the poem count, and the ranks run from 1 to that count, so the
// ranks are exactly 1..N with no gap and no tie. For example, 50000 poems with 50000 distinct
// ranks between 1 and 50000 can only be a permutation.
TEST(BuiltPoemLibrary, HoldsFiftyThousandPoemsInOneFameOrder)
{
    // Tests that read the built tables open a BuiltDbs first. FixtureDbs is used where the rows
    // are inserted by hand.
    BuiltDbs dbs;
    Query q(Db::KelBirth);
    const int poems = q.scalarInt("select count(*) from sg");
    EXPECT_GE(poems, 50000);
    EXPECT_EQ(q.scalarInt("select count(distinct d_rank) from sg"), poems) << "one rank per poem";
    EXPECT_EQ(q.scalarInt("select min(d_rank) from sg"), 1);
    EXPECT_EQ(q.scalarInt("select max(d_rank) from sg"), poems);
    // Every code of every collection must match at least one poem, so a code that names no poem
    // fails here and prints that code.
    for (const VerseCollection& c : verseCollections())
        for (const QString& code : c.codes)
            EXPECT_GT(q.scalarInt("select count(*) from sg where d_coll = ?1", code), 0) << code.toStdString();
    // The anthologies lead; the poems the rank files chose follow.
    EXPECT_LE(q.scalarInt("select d_rank from sg where d_title = '春晓' and d_author = '孟浩然'"), 2000);
    // At least as many poems as the shijing holds must rank ahead of the first songshi poem. For
    // example, if the shijing held 300 poems, no songshi poem could have rank 300 or lower.
    EXPECT_GT(q.scalarInt("select min(d_rank) from sg where d_coll = 'songshi'"), q.scalarInt("select count(*) from sg where d_coll = 'shijing'"));
}

TEST(BuiltPoemLibrary, KeepsTheReviewedConversions)
{
    BuiltDbs dbs;
    Query q(Db::KelBirth);
    // Counts the poems whose body followed by title contains the text anywhere.
    const auto poemsWith = [&](const char* text) {
        return q.scalarInt("select count(*) from sg where instr(d_nr || d_title, ?1) > 0", str(text));
    };
    EXPECT_GT(poemsWith("乾坤"), 0);
    // The pairs that follow check that each converted character keeps the form of its reading: the
    // absent forms must count 0 and the kept ones more than 0.
    EXPECT_EQ(poemsWith("干坤"), 0) << "乾坤 is never 干坤";
    EXPECT_EQ(poemsWith("宫征"), 0) << "the note is 宫徵";
    EXPECT_EQ(poemsWith("终日干干"), 0);
    EXPECT_EQ(poemsWith("守著"), 0) << "the colloquial ending is 着";
    EXPECT_GT(poemsWith("名岂文章著"), 0) << "著 zhù stays";
    // 於 only where it is read wū (the exclamation, 於菟, the places 於潜 and 於陵), 瞭 only in 瞭望.
    const QRegularExpression wu(str("於(穆|铄|皇|昭|乎|戏|菟|万斯年|赫|潜|陵|邑)"));
    // Selects every poem holding 於 or 瞭. Each text then has its allowed contexts removed, and none
    // of either character may remain.
    q.open("select d_nr || d_title from sg where instr(d_nr || d_title, '於') > 0 or instr(d_nr || d_title, '瞭') > 0");
    for (; !q.atEnd(); q.next()) {
        QString text = q.field(0).asText();
        // The regex removes the whole matched phrase, not only 於. For example, "於穆清庙" becomes
        // "清庙", so any 於 still left stands outside the listed readings.
        text.remove(wu).remove(str("瞭望"));
        EXPECT_FALSE(text.contains(u'於') || text.contains(u'瞭')) << text.left(40).toStdString();
    }
}

TEST(BuiltPoemLibrary, ListsTheFunctionCharactersOfVerse)
{
    BuiltDbs dbs;
    Query q(Db::KelBirth);
    // Splitting on an empty QString cuts between every character. SkipEmptyParts drops the empty
    // pieces at both ends, leaving one-character strings. Each must be in the table exactly once.
    for (const QString& ch : str("之乎者也兮其而于以焉哉矣吾尔彼此不无莫").split(QString(), Qt::SkipEmptyParts))
        EXPECT_EQ(q.scalarInt("select count(*) from verse_function_char where zi = ?1", ch), 1) << ch.toStdString();
    for (const QString& ch : str("伊思云君如安宁然").split(QString(), Qt::SkipEmptyParts))
        EXPECT_EQ(q.scalarInt("select count(*) from verse_function_char where zi = ?1", ch), 0)
            << ch.toStdString() << " is a name character parents love";
    // Both words must be listed in verse_word, the list of words that the line rule keeps whole.
    EXPECT_EQ(q.scalarInt("select count(*) from verse_word where word in ('伊人', '蒹葭')"), 2);
}

TEST(BuiltPoemLibrary, SearchFindsAWordOfTextTitleOrAuthorBestKnownFirstAPageAtATime)
{
    BuiltDbs dbs;
    // The arguments are the query, the page index and the page size. A whitespace-only query gives
    // a total of 0, as checked below.
    const PoemSearchPage moon = SearchPoems(str("床前明月光"), 0, 5);
    ASSERT_FALSE(moon.hits.isEmpty());
    EXPECT_EQ(moon.hits[0].title, str("静夜思"));
    EXPECT_TRUE(moon.hits[0].line.startsWith(str("床前明月光"))) << "the line that holds the words";

    // Two characters are below the trigram index: the poems are read, with the same result.
    const PoemSearchPage yiren = SearchPoems(str("伊人"), 0, 1000);
    Query q(Db::KelBirth);
    // The '|' separators keep a match from spanning author and title, or title and body. The
    // reference count scans every poem.
    EXPECT_EQ(yiren.total, q.scalarInt("select count(*) from sg where instr(d_author || '|' || d_title || '|' || d_nr, '伊人') > 0"));
    // A page size of 1000 must hold every hit of 伊人, so the page length equals the total.
    EXPECT_EQ(yiren.hits.size(), yiren.total);

    const PoemSearchPage first = SearchPoems(str("李白"), 0, kPoemSearchPageSize);
    const PoemSearchPage second = SearchPoems(str("李白"), 1, kPoemSearchPageSize);
    // Searching by author must give more than two full pages, and the first page must be full.
    EXPECT_GT(first.total, 2 * kPoemSearchPageSize) << "by author";
    ASSERT_EQ(first.hits.size(), kPoemSearchPageSize);
    EXPECT_NE(first.hits[0].number, second.hits[0].number) << "pages do not repeat";
    // The five-character phrase and its four-character prefix must find the same number of poems.
    EXPECT_EQ(SearchPoems(str("白发三千丈"), 0, 5).total, SearchPoems(str("白发三千"), 0, 5).total);
    EXPECT_EQ(SearchPoems(str("  "), 0, 5).total, 0);

    // One character, a page further on: the same poems in the same fame order as reading the file gives.
    const PoemSearchPage moonPage = SearchPoems(str("月"), 3, kPoemSearchPageSize);
    // This reference page is page 3 of 20 rows: pages 0 to 2 cover rows 0 to 59, hence offset 60.
    // The test therefore expects kPoemSearchPageSize to be 20. The d_num tiebreak cannot change
    // the order, since the first test shows ranks never tie.
    q.open("select d_num from sg where instr(d_author || '|' || d_title || '|' || d_nr, '月') > 0 "
           "order by d_rank, d_num limit 20 offset 60");
    QList<int> wanted;
    for (; !q.atEnd(); q.next()) wanted << q.field(0).asInt();
    QList<int> got;
    for (const PoemHit& h : moonPage.hits) got << h.number;
    EXPECT_EQ(got, wanted);
    EXPECT_EQ(moonPage.total, q.scalarInt("select count(*) from sg where instr(d_author || '|' || d_title || '|' || d_nr, '月') > 0"));
    EXPECT_TRUE(moonPage.hits[0].line.contains(u'月')) << "the line that holds the word";
}

TEST(VerseNames, ComeFromOneClauseOfTheirLineWithoutFunctionCharactersAndSuitTheSex)
{
    BuiltDbs dbs;
    Query q(Db::KelBirth);
    // One case is a single-character surname for a girl, the other a two-character surname for a
    // boy.
    for (const auto& [surname, sex] : {std::pair{str("林"), ChildSex::Girl}, std::pair{str("欧阳"), ChildSex::Boy}}) {
        VerseNameRequest request;
        request.surname = surname;
        request.sex = sex;
        request.count = 30;
        const QList<VerseName> names = recommendVerseNames(request);
        ASSERT_EQ(names.size(), 30);
        for (const VerseName& n : names) {
            SCOPED_TRACE(n.given.toStdString() + " " + n.line.toStdString());
            // The request leaves oneCharacter unset, so each given name must have two characters.
            ASSERT_EQ(n.given.size(), 2);
            EXPECT_EQ(q.scalarInt("select count(*) from verse_function_char where zi in (?1, ?2)", QString(n.given[0]),
                                  QString(n.given[1])),
                      0);
            // The marked characters, read in order, are the name, and no punctuation lies between them.
            const QRegularExpression marked(str("【([^】]+)】(.*)【([^】]+)】|【([^】]{2})】"));
            const auto m = marked.match(n.markedLine);
            ASSERT_TRUE(m.hasMatch());
            const QString between = m.captured(2);
            EXPECT_EQ(m.captured(4).isEmpty() ? m.captured(1) + m.captured(3) : m.captured(4), n.given);
            // verseLineKey strips punctuation, so the text between the marks equals its key only
            // if no punctuation lies between the two characters. When group 4 matched, the empty
            // text passes trivially.
            EXPECT_EQ(verseLineKey(between), between) << "one clause";
            EXPECT_FALSE(n.title.isEmpty() || n.author.isEmpty() || n.dynasty.isEmpty());
            // The line shown with the name must occur in the stored body of the poem the name
            // cites.
            EXPECT_EQ(q.scalarText("select d_nr from sg where d_num = ?1", n.poem).contains(n.line), true);
            // The column is chosen by the child's sex. A character counts if that column is 1 or
            // if its xb field names the same sex.
            const QString sexColumn = sex == ChildSex::Girl ? "nv" : "nan";
            Query w(Db::Velmora);
            EXPECT_GE(w.scalarInt("select count(*) from word where zi in (?1, ?2) and (" + sexColumn + " = 1 or xb = ?3)",
                                  QString(n.given[0]), QString(n.given[1]), sex == ChildSex::Girl ? str("女") : str("男")),
                      1)
                << "at least one character marked for the child's sex";
        }
    }
}

TEST(VerseNames, OneCollectionGivesNamesFromItsPoemsOnly)
{
    BuiltDbs dbs;
    VerseNameRequest request;
    request.surname = str("王");
    request.sex = ChildSex::Boy;
    // The optional is dereferenced without a check; 诗经 is a known collection, while 元曲 is not, as
    // checked below.
    request.collection = *verseCollectionNamed(str("诗经"));
    request.count = 20;
    request.oneCharacter = true;
    const QList<VerseName> names = recommendVerseNames(request);
    ASSERT_EQ(names.size(), 20);
    for (const VerseName& n : names) {
        // Poems of this collection carry an author that begins with "诗经·", so every name must come
        // from that collection.
        EXPECT_TRUE(n.author.startsWith(str("诗经·"))) << n.author.toStdString();
        EXPECT_EQ(n.given.size(), 1);
        EXPECT_TRUE(n.line.contains(n.given));
    }
    EXPECT_FALSE(verseCollectionNamed(str("元曲")).has_value());
    // An empty name still returns a collection, one with no codes, and that stands for the whole
    // library.
    EXPECT_TRUE(verseCollectionNamed(QString())->codes.isEmpty()) << "no choice: the whole library";
}

TEST(VerseNames, NoNameIsAPlaceAPersonAReignTitleOrAWordWeRuledOut)
{
    BuiltDbs dbs;
    Query q(Db::KelBirth);
    // The lists as built: jieba's names, less the ordinary words it marks as names; our own list.
    const struct { const char* word; const char* table; int rows; const char* why; } lists[] = {
        {"长安", "verse_proper_word", 1, "a city"},
        {"昭君", "verse_proper_word", 1, "a person"},
        {"满清", "verse_proper_word", 1, "a dynasty jieba tags as a name"},
        {"紫薇", "verse_proper_word", 0, "a flower jieba tags as a name: kept"},
        {"伊人", "verse_proper_word", 0, "the word of 蒹葭: kept"},
        {"景阳", "verse_unfit_word", 1, "the palace well of 陈后主"},
        {"佳丽", "verse_unfit_word", 1, "the harem's beauties"},
        {"大珠", "verse_unfit_word", 1, "pearls, odd as a name"},
        {"开元", "verse_unfit_word", 1, "a reign title"},
    };
    // The table name is placed into the SQL text by arg, and the word is bound as ?1. Each word
    // must appear in its table exactly the number of times given.
    for (const auto& l : lists)
        EXPECT_EQ(q.scalarInt(QStringLiteral("select count(*) from %1 where word = ?1").arg(l.table), str(l.word)), l.rows)
            << l.word << ": " << l.why;

    const struct { const char* surname; ChildSex sex; const char* collection; } asks[] = {
        {"林", ChildSex::Girl, ""}, {"王", ChildSex::Boy, ""}, {"张", ChildSex::Girl, "唐诗"}, {"陈", ChildSex::Boy, "宋词"}};
    for (const auto& a : asks) {
        VerseNameRequest request;
        request.surname = str(a.surname);
        request.sex = a.sex;
        request.collection = *verseCollectionNamed(str(a.collection));
        request.count = 100;
        // judgeVersePairs fills request.judge, which the next line dereferences, so it must run
        // before PairJudge is built.
        judgeVersePairs(request);
        const PairJudge pairs(*request.judge);
        for (const VerseName& n : recommendVerseNames(request)) {
            SCOPED_TRACE(a.surname + n.given.toStdString());
            EXPECT_EQ(q.scalarInt("select (select count(*) from verse_proper_word where word = ?1) + "
                                  "(select count(*) from verse_unfit_word where word = ?1)", n.given), 0);
            EXPECT_FALSE(pairs.judge(n.given, false).unfit) << "the pair judgement keeps it out";
        }
    }
}

TEST(VerseNames, ThePairScoreRanksAndCanKeepANameOut)
{
    BuiltDbs dbs;
    VerseNameRequest request;
    request.surname = str("周");
    request.sex = ChildSex::Girl;
    request.collection = *verseCollectionNamed(str("诗经"));
    request.count = 10;
    const QList<VerseName> plain = recommendVerseNames(request);
    ASSERT_EQ(plain.size(), 10);
    const QString first = plain[0].given, last = plain[9].given;
    // The hook is added to the rank: the tenth name lifted far enough comes first, the first kept out is gone.
    request.pairScore = [&](const QString& given) {
        if (given == first) return kUnfitVersePair;
        return given == last ? 100 : 0;
    };
    const QList<VerseName> hooked = recommendVerseNames(request);
    ASSERT_FALSE(hooked.isEmpty());
    EXPECT_EQ(hooked[0].given, last);
    for (const VerseName& n : hooked) EXPECT_NE(n.given, first);
}

TEST(VerseNames, APairThatReadsAsAGivenNameOutranksAWordOfTheLine)
{
    BuiltDbs dbs;
    // PairTable::current() returns a handle that is dereferenced for each likeness and sex check.
    const auto table = PairTable::current();
    Query q(Db::KelBirth);
    const auto likeness = [&](const char* given) {
        const QString g = str(given);
        VerseWordFacts facts;
        // Only a word listed in verse_word gets its everyday count and part of speech. Any other
        // pair is scored with a null facts pointer.
        const bool isWord = q.scalarInt("select count(*) from verse_word where word = ?1", g) > 0;
        if (isWord) facts = {q.scalarInt("select everyday from verse_word where word = ?1", g),
                             q.scalarText("select pos from verse_word where word = ?1", g)};
        return verseNameLikeness(*table, g, isWord ? &facts : nullptr);
    };
    const struct { const char* better; const char* worse; const char* why; } cases[] = {
        {"思齐", "清风", "清风 is a word of everyday speech"},
        {"浩然", "悠远", "悠远 is an adjective, and its characters are rare in given names"},
        {"凯风", "鹤鸣", "jieba reads 鹤鸣 as a person's name"},
        {"穆清", "舟子", "舟子 is the boatman"},
        {"思文", "明月", "明月 is a stock image of verse and idiom"},
    };
    // Each better pair must score strictly higher than its worse partner.
    for (const auto& c : cases) EXPECT_GT(likeness(c.better), likeness(c.worse)) << c.better << " > " << c.worse << ": " << c.why;
    EXPECT_EQ(likeness("月"), 0) << "one character: nothing to weigh";
    // 鹤鸣 must count as leaning away from a girl but not from a boy.
    EXPECT_TRUE(leansToOtherSex(*table, str("鹤鸣"), ChildSex::Girl));
    EXPECT_FALSE(leansToOtherSex(*table, str("鹤鸣"), ChildSex::Boy));
}

TEST(VerseNames, AOneCharacterNameMakesNoRuledOutWordWithTheSurname)
{
    BuiltDbs dbs;
    Query q(Db::KelBirth);
    for (const char* surname : {"王", "李", "张"}) {
        VerseNameRequest request;
        request.surname = str(surname);
        request.sex = ChildSex::Boy;
        request.oneCharacter = true;
        request.count = 100;
        for (const VerseName& n : recommendVerseNames(request)) {
            const QString whole = request.surname + n.given;
            // The surname joined to the one-character name must not form a proper word, an unfit
            // word, or a listed word with an everyday count of 1000 or more. All three counts must
            // sum to 0.
            EXPECT_EQ(q.scalarInt("select (select count(*) from verse_proper_word where word = ?1) + "
                                  "(select count(*) from verse_unfit_word where word = ?1) + "
                                  "(select count(*) from verse_word where word = ?1 and everyday >= 1000)", whole), 0)
                << whole.toStdString();
        }
    }
}
