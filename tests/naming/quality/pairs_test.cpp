// How well two characters go together and how the whole name sounds with its surname, on the built
// tables: tables of good and bad pairs with their reason, the whole-name rules, and the variety and
// surname dependence of the recommended lists.
#include "naming/quality/pairs.h"
#include "naming/recommended_names.h"

#include "data/query.h"
#include "naming/classic_search.h"
#include "naming/stroke_plans.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

std::optional<ChildSex> sexOf(const char* s)
{
    return QString::fromUtf8(s) == QStringLiteral("男") ? ChildSex::Boy : ChildSex::Girl;
}

struct Judged {
    QualityAssessment quality;
    PairVerdict pair;
    bool recommendable() const { return quality.recommendable() && !pair.unfit; }
    int rank() const { return quality.score + pair.points; }
};

Judged judged(const char* surname, const char* given, const char* sex)
{
    const QualityJudge q = QualityJudge::forName(str(surname), str(given), sexOf(sex));
    return {q.assess(str(given)), PairJudge(q).judge(str(given))};
}

bool pairTableBuilt()
{
    Query q(Db::Velmora);
    return q.scalarInt("select count(*) from name_pair") > 10000;
}

TEST(NamePairs, PairsThatBelongTogetherOutrankPairsThatDoNot)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    // Each bad pair of a row must rank below each good pair of the same surname and sex.
    const struct { const char* surname; const char* sex; const char* good; const char* bad; const char* why; } cases[] = {
        {"孙", "男", "浩然", "简豪", "a classic phrase against a simple and a bold character that mean nothing together"},
        {"孙", "男", "思远", "胤通", "a real name and a phrase against a pair no source joins"},
        {"王", "男", "致远", "晟图", "a set phrase against two unrelated characters"},
        {"王", "男", "明哲", "劲增", "明哲保身 against 增, a character parents avoid"},
        {"李", "女", "若溪", "语环", "a real name against a pair that means nothing"},
        {"李", "女", "月岚", "知翩", "a real name against 翩 without its usual partner"},
        {"张", "男", "知远", "泰增", "a name reviewers would shortlist against 增"},
        {"陈", "女", "韵涵", "彤丹", "a real name against two characters that both mean red"},
        {"林", "女", "沐瑶", "妙舞", "characters parents choose today against plain ones that read like a stage name"},
        {"王", "男", "睿泽", "远升", "characters parents choose today against plain and dated ones"},
    };
    for (const auto& c : cases) {
        const Judged good = judged(c.surname, c.good, c.sex);
        const Judged bad = judged(c.surname, c.bad, c.sex);
        EXPECT_TRUE(good.recommendable()) << c.surname << c.good << ": " << good.pair.problems.join(u'；').toStdString();
        EXPECT_TRUE(!bad.recommendable() || bad.rank() < good.rank())
            << c.surname << c.bad << " (" << bad.rank() << ") below " << c.good << " (" << good.rank() << "): " << c.why;
    }
}

TEST(NamePairs, TheWholeNameRulesCatchSoundMeaningAndSurname)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    // unfit: kept out of every recommended list; problem: a sentence the verdict must hold.
    const struct { const char* surname; const char* given; const char* sex; bool unfit; const char* problem; } cases[] = {
        {"孙", "浩豪", "男", true, "读音相近"},             // hào háo
        {"王", "远源", "男", true, "读音相近"},             // yuǎn yuán
        {"李", "子紫", "女", true, "读音相近"},             // zǐ zǐ
        {"王", "晨辰", "男", true, "读音相近"},             // chén chén
        {"李", "依依", "女", false, ""},                    // a doubled name is asked for, not a clash
        {"陈", "彤丹", "女", false, "意思相同"},             // both mean red
        {"朱", "泰宽", "男", true, "猪"},                   // 猪太宽
        {"吴", "德华", "男", true, "无德"},                 // 无德
        {"吴", "馥嘉", "女", true, "无福"},                 // wú fù: heard as 无福, a tone apart
        {"吴", "语书", "女", true, "无语"},                 // 无语, a byword of the net
        {"吴", "以安", "女", true, "「吴」音同「无」"},      // 无以安: list readers refused it
        {"徐", "晟彰", "男", true, "虚声"},                 // 虚声张
        {"罗", "子然", "女", true, "骡子"},
        {"冯", "曼熙", "女", true, "丰满"},
        {"司马", "昭明", "男", true, "司马昭"},
        {"蔡", "心怡", "女", true, "菜心"},
        {"许", "可欣", "女", true, "许可"},
        {"蔡", "采薇", "女", true, "同音，连读像口吃"},     // cài cǎi
        {"慕容", "沐雨", "女", true, "复姓首字「慕」"},    // mù róng mù: the surname comes back
        {"欧阳", "沐雨", "女", false, ""},                  // … after another compound surname it does not
        {"胡", "子泽", "男", true, "胡子"},
        {"胡", "思齐", "男", true, "胡思乱想"},
        {"韩", "心宁", "女", true, "寒心"},
        {"马", "鹿鸣", "男", true, "马鹿"},
        {"田", "新嘉", "男", true, "甜心"},
        {"戴", "子清", "女", true, "袋子"},
        {"毛", "子安", "男", true, "毛子"},
        {"窦", "子安", "男", true, "豆子"},
        {"卞", "怡然", "女", true, "便宜"},
        {"湛", "峥言", "男", true, "战争"},
        {"冷", "思成", "男", true, "冷死"},
        {"应", "允然", "男", true, "应允"},
        {"卞", "心言", "女", true, "变心"},
        {"胡", "斐然", "男", true, "胡匪"},
        {"吴", "言信", "男", true, "无言"},
        {"赵", "才渊", "男", true, "招财"},
        {"宋", "忠明", "男", true, "送终"},
        {"元", "潇然", "男", true, "元宵"},
        {"尉迟", "蔚然", "女", true, "复姓首字「尉」"},   // 尉迟 is yù chí, yet 尉 alone reads wèi
        {"华", "夏漪", "女", true, "华夏"},
        {"关", "宇辰", "男", true, "关羽"},
        {"宋", "朝韵", "女", true, "宋朝"},            // a dynasty
        {"黄", "斐洲", "男", true, "荒废"},
        {"邬", "语清", "女", true, "无语"},
        {"贝", "心月", "女", true, "背心"},
        {"米", "立洲", "男", true, "米粒"},
        {"宫", "沐言", "女", true, "公墓"},
        {"房", "子晴", "女", true, "房子"},
        {"房", "诗涵", "女", true, "房事"},
        {"裘", "子墨", "男", true, "求子"},
        {"荀", "子骞", "男", true, "荀子"},
        {"党", "聆月", "女", true, "党龄"},
        {"桑", "启然", "男", true, "丧气"},
        {"伊", "丽然", "女", true, "译音"},
        {"危", "言蹊", "女", true, "危言"},
        {"储", "千然", "女", true, "储钱"},
        {"燕", "子宁", "女", true, "燕子"},
        {"寿", "星河", "男", true, "寿星"},
        {"符", "浩然", "男", true, "符号"},
        {"燕", "宇文", "男", true, "本是复姓"},
        {"杨", "伟", "男", true, "阳痿"},
        {"叶", "霁洲", "男", true, "野鸡"},
        {"罗", "鹿鸣", "男", true, "裸露"},
        {"龚", "思齐", "男", true, "公司"},
        {"倪", "浩歌", "男", true, "你好"},
        {"经", "霁阳", "男", true, "经济"},
        {"樊", "知夏", "女", true, "繁殖"},
        {"鲍", "思齐", "男", true, "暴死"},
        {"连", "熙然", "男", true, "联系"},
        {"赫连", "菁萱", "女", false, "部首相同"},       // two grass radicals: a heap of flowers
        {"林", "潇湘", "女", false, ""},                    // … unless verse joins them
        {"元", "奕渊", "男", false, "名末字「渊」与姓同音"},  // yuán yì yuān
        {"程", "晟睿", "男", false, "读音相近"},             // chéng shèng: one rhyme, one place of the tongue
        {"林", "则徐", "男", true, "「林则徐」是一位名人的姓名"},  // a famous full name …
        {"王", "则徐", "男", false, ""},                    // … is the surname's: 王则徐 is no one
        {"李", "白", "男", true, "「李白」是一位名人的姓名"},    // one-character given names too
        {"黄", "鹤轩", "男", true, "黄鹤"},                 // 黄鹤一去不复返
        {"林", "森然", "男", false, "木旁"},               // 林 + 森: a whole forest
        {"江", "海涛", "男", false, "水旁"},               // water on water
        {"王", "增瑞", "男", true, "「增」"},               // a character parents avoid
        {"王", "日新", "男", true, "「日」"},               // slang
        {"李", "宇涵", "女", true, "偏男孩用字"},          // 宇 leans to boys
        {"王", "辉阳", "男", false, "老派"},               // dated
        {"孙", "顺康", "男", false, "读音相近"},           // sūn shùn across the boundary
        {"陈", "嘉言", "女", false, ""},                    // a good name: no problem at all
    };
    for (const auto& c : cases) {
        const Judged j = judged(c.surname, c.given, c.sex);
        const QString problems = j.pair.problems.join(u'；');
        EXPECT_EQ(j.pair.unfit, c.unfit) << c.surname << c.given << ": " << problems.toStdString();
        if (*c.problem) EXPECT_TRUE(problems.contains(str(c.problem))) << c.surname << c.given << ": " << problems.toStdString();
        else EXPECT_TRUE(problems.isEmpty()) << c.surname << c.given << ": " << problems.toStdString();
    }
}

TEST(NamePairs, TheCharacterReviewKeepsOutWhatParentsAvoid)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    // Each name must be kept out of every recommended list, with the review's sentence on the
    // character (or the pair) named in `mark`.
    const struct { const char* surname; const char* given; const char* sex; const char* mark; const char* why; } cases[] = {
        {"王", "旺达", "男", "「旺」", "a dog's name in everyday speech"},
        {"林", "窈窕", "女", "「窈」", "窈 lives in 窈窕 only, and 窈窕 is no name"},
        {"张", "浚哲", "男", "「浚」", "jùn or xùn: a teacher reads it wrong"},
        {"刘", "绯雯", "女", "「绯」", "绯闻"},
        {"陈", "坤宇", "男", "「坤」", "a net meme of recent years"},
        {"黄", "基伟", "男", "「基」", "net slang"},
        {"周", "茜雅", "女", "「茜」", "qiàn or xī"},
        {"杨", "梨雪", "女", "「梨」", "梨 sounds like 离"},
        {"孙", "澎浩", "男", "「澎」", "澎 lives in 澎湃 only"},
        {"吴", "勃然", "男", "「勃」", "an indecent association"},
        {"李", "嫒琳", "女", "「嫒」", "令嫒 is how one speaks of someone else's daughter"},
        {"赵", "以琼", "女", "「以琼」", "two characters cut out of the verse 报之以琼琚"},
        {"钱", "徽音", "女", "「徽音」", "the name of a famous woman, heard as hers"},
        // marks drawn from the readers of whole names (propose_char_marks.py)
        {"钱", "缃宁", "女", "「缃」", "most readers could not read 缃"},
        {"郑", "雅磊", "女", "「磊」", "girls' names of 磊 were read as boys'"},
        {"何", "宇芸", "男", "「芸」", "boys' names of 芸 were read as girls'"},
    };
    for (const auto& c : cases) {
        const Judged j = judged(c.surname, c.given, c.sex);
        const QString problems = j.pair.problems.join(u'；');
        EXPECT_TRUE(j.pair.unfit) << c.surname << c.given << ": " << c.why;
        EXPECT_TRUE(problems.contains(str(c.mark))) << c.surname << c.given << ": " << problems.toStdString();
    }
}

TEST(NamePairs, TheReviewOfWholeNamesDecidesForItsSex)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    // chosen: leads the lists (alone: read on its own, 佳; else from a list, 选); unfit: kept out with
    // the reviewers' reason as our sentence.
    const struct { const char* surname; const char* given; const char* sex; bool chosen; bool alone; bool unfit; const char* problem; } cases[] = {
        {"林", "知瑶", "女", true, true, false, ""},
        {"钟", "礼安", "男", true, true, false, ""},
        {"王", "宁远", "男", true, true, false, ""},
        {"孙", "安墨", "男", true, false, false, ""},
        {"陈", "荷香", "女", false, false, true, "「荷香」读来有上一辈人的年代感"},
        {"李", "雨萱", "女", false, false, true, "「雨萱」近年用得太多"},
        {"张", "明哲", "男", false, false, false, ""},  // acceptable: the rules decide
        {"朱", "知瑶", "男", false, false, true, "偏女孩用字"},  // reviewed for girls only: the rules decide for a boy
        {"王", "京依", "女", false, false, true, "「京依」两字搭配生硬"},  // 佳 for one reader, refused by many in lists
    };
    for (const auto& c : cases) {
        const Judged j = judged(c.surname, c.given, c.sex);
        const QString problems = j.pair.problems.join(u'；');
        EXPECT_EQ(j.pair.chosen, c.chosen) << c.surname << c.given << c.sex;
        EXPECT_EQ(j.pair.chosenAlone, c.alone) << c.surname << c.given << c.sex;
        EXPECT_EQ(j.pair.unfit, c.unfit) << c.surname << c.given << c.sex << ": " << problems.toStdString();
        EXPECT_TRUE(problems.contains(str(c.problem))) << c.surname << c.given << ": " << problems.toStdString();
        EXPECT_TRUE(!c.chosen || j.pair.known) << c.surname << c.given << ": a chosen name is a known one";
    }
    // An acceptable name whose readers named a flaw stays in the lists, below the known pairs, and
    // says the flaw.
    const struct { const char* given; const char* problem; } flawed[] = {
        {"璐漪", "「璐漪」两字搭配生硬"},
        {"风清", "「风清」男女难辨"},
    };
    for (const auto& c : flawed) {
        const Judged j = judged("张", c.given, "女");
        EXPECT_FALSE(j.pair.unfit || j.pair.known || j.pair.chosen) << c.given;
        EXPECT_TRUE(j.pair.problems.join(u'；').contains(str(c.problem))) << c.given;
    }
}

TEST(NamePairs, TheReadersLeanCarriesTheirChoicesToCharactersInTheirPlaces)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    const auto table = PairTable::current();
    const auto lean = [&](const char* given, bool boy) {
        const QString g = str(given);
        return table->readerLean(g[0].unicode(), g.size() > 1 ? g[1].unicode() : 0, boy);
    };
    // Names of 知 … 瑶 for girls and 书 … 衡 for boys were often shortlisted, of 建 国 and 淑 芬 never.
    EXPECT_GT(lean("知瑶", false), 1.0);
    EXPECT_GT(lean("书衡", true), 1.0);
    EXPECT_LT(lean("建国", true), -1.0);
    EXPECT_LT(lean("淑芬", false), -1.0);
    // The same characters swapped stand where readers met them less often.
    EXPECT_LT(lean("瑶知", false), lean("知瑶", false));
    EXPECT_EQ(table->readerLean(U'\U00030000', 0, true), 0.0);  // a character no reader met
}

TEST(NamePairs, AChosenNameThatReadsWorseWithTheSurnameStandsATierLower)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    // 月棠 was shortlisted for a girl, by most list readers too. 周月棠 (zhōu yuè táng) turns through
    // three tones; 林月棠 ends on the surname's tone and puts a wood character after 林.
    const Judged zhou = judged("周", "月棠", "女");
    const Judged lin = judged("林", "月棠", "女");
    ASSERT_TRUE(zhou.pair.chosen && lin.pair.chosen);
    EXPECT_GE(zhou.pair.surnameFit, 0);
    EXPECT_LT(lin.pair.surnameFit, 0);
    EXPECT_EQ(recommendationTier(lin.quality.score, lin.pair) + 1, recommendationTier(zhou.quality.score, zhou.pair));
}

TEST(NamePairs, WhatListReadersShortlistedMovesANameAcrossTiers)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    // Three names read 佳 one by one: list readers shortlisted 云舒 nearly every time they met it,
    // 允涵 not once in over a hundred lists, and 书恬 they have not met yet.
    const Judged liked = judged("李", "云舒", "女");
    const Judged passedOver = judged("李", "允涵", "女");
    const Judged unmet = judged("李", "书恬", "女");
    ASSERT_TRUE(liked.pair.chosen && unmet.pair.chosen);
    EXPECT_FALSE(passedOver.pair.chosen || passedOver.pair.known);
    EXPECT_GT(liked.pair.shortlistShare, 0.6);
    EXPECT_LT(passedOver.pair.shortlistShare, 0.05);
    EXPECT_GT(liked.rank(), passedOver.rank());
    EXPECT_EQ(recommendationTier(liked.quality.score, liked.pair), 5);
    EXPECT_EQ(recommendationTier(unmet.quality.score, unmet.pair), 3);
    EXPECT_LE(recommendationTier(passedOver.quality.score, passedOver.pair), 1);
}

TEST(NamePairs, ACharacterListReadersPassOverInItsPlaceWeighsOnItsNames)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    // Girls' names ending in 涵 and boys' beginning with 瑞 or ending in 霆 were shortlisted by almost
    // no list reader; the same characters in another place, or for the other sex, are not held against.
    const struct { const char* surname; const char* given; const char* sex; const char* problem; } cases[] = {
        {"甄", "雪涵", "女", "末字「涵」的名字家长很少选中"},
        {"孙", "瑞麟", "男", "首字「瑞」的名字家长很少选中"},
        {"孙", "宇霆", "男", "末字「霆」的名字家长很少选中"},
        {"孙", "嘉瑞", "男", nullptr},  // 瑞 second, for a boy
        {"孙", "子涵", "男", nullptr},  // 涵 for a boy: what the rules say of it stands
    };
    for (const auto& c : cases) {
        const Judged j = judged(c.surname, c.given, c.sex);
        const QString problems = j.pair.problems.join(u'|');
        if (c.problem) {
            EXPECT_TRUE(problems.contains(str(c.problem))) << c.given << ": " << problems.toStdString();
            EXPECT_FALSE(j.pair.known || j.pair.chosen) << c.given;
            EXPECT_EQ(recommendationTier(j.quality.score, j.pair), 0) << c.given;
        } else {
            EXPECT_FALSE(problems.contains(str("家长很少选中"))) << c.given << ": " << problems.toStdString();
        }
    }
}

TEST(NamePairs, AGoodPairSaysWhyInOneSentence)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    const Judged haoran = judged("孙", "浩然", "男");
    EXPECT_EQ(haoran.pair.why, str("浩然：出自「浩然之气」，浩大广阔，怡然自得。"));
    for (const char* given : {"思远", "明哲", "嘉言", "书衡"}) {
        const Judged j = judged("王", given, "男");
        EXPECT_TRUE(j.pair.why.startsWith(str(given) + str("：")) && j.pair.why.endsWith(u'。'))
            << given << ": " << j.pair.why.toStdString();
    }
}

TEST(NamePairs, SyllablesAlikeByLettersAndNearSounds)
{
    const auto s = [](const char* digits) { return *syllableFromDigits(QString::fromLatin1(digits)); };
    const struct { const char* a; const char* b; bool alike; } cases[] = {
        {"hao4", "hao2", true},   {"zi3", "zi3", true},     {"zhi1", "zi3", true},  // zh/z
        {"ying1", "yin2", true},  {"lan2", "nan2", true},   {"chen2", "cheng2", true},
        {"hao4", "ran2", false},  {"yu3", "yuan2", false},  {"shan1", "shuang1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(syllablesAlike(s(c.a), s(c.b)), c.alike) << c.a << " " << c.b;
}

// The recommended list of the automatic classic search for a surname and sex.
QList<RecommendedName> classicRecommended(const char* surname, ChildSex sex, int count)
{
    StrokePlanOptions plans;
    plans.surname = str(surname);
    ClassicSearchOptions o;
    o.surname = plans.surname;
    o.sex = sex;
    o.planChoice = kAutomaticPlan;
    o.plans = StrokePlanItems(plans).mid(1);
    const std::atomic_bool searching{true};
    QStringList lines;
    RunClassicSearch(o, searching, [&](const QString& line) { lines << line.trimmed(); });
    return recommendNames(QualityJudge::forSearch(str(surname), sex), candidatesFromLines(str(surname), lines), count);
}

TEST(NamePairs, ThirtyRecommendedNamesAreVariedAndDependOnTheSurname)
{
    BuiltDbs dbs;
    if (!pairTableBuilt()) GTEST_SKIP() << "the pair table is not in the build";
    const QList<RecommendedName> zhou = classicRecommended("周", ChildSex::Girl, 30);
    const QList<RecommendedName> lin = classicRecommended("林", ChildSex::Girl, 30);
    ASSERT_EQ(zhou.size(), 30);
    ASSERT_EQ(lin.size(), 30);
    for (const auto* list : {&zhou, &lin}) {
        std::array<QHash<QChar, int>, 2> uses;
        for (const RecommendedName& r : *list)
            for (int place = 0; place < r.given.size() && place < 2; ++place)
                EXPECT_LE(++uses[size_t(place)][r.given[place]], 3) << r.given.toStdString();
    }
    QStringList zhouNames, linNames;
    for (const RecommendedName& r : zhou) zhouNames << r.given;
    for (const RecommendedName& r : lin) linNames << r.given;
    EXPECT_NE(zhouNames, linNames) << "周 and 林 differ in sound and meaning";
    // The same stroke counts give both surnames the same few dozen candidates, and the names readers
    // shortlisted lead both lists whatever the surname: their tones (zhōu, lín), initials and finals
    // must still order them differently, drop those that read worse with the surname a tier, and set
    // a few of the thirty apart (names most list readers shortlisted lead any surname they suit).
    int shared = 0, samePlace = 0;
    for (int i = 0; i < zhouNames.size(); ++i) {
        shared += linNames.contains(zhouNames[i]) ? 1 : 0;
        samePlace += i < linNames.size() && linNames[i] == zhouNames[i] ? 1 : 0;
    }
    EXPECT_LE(shared, 26) << "周 and 林 share " << shared << " of 30";
    // The leading names are those readers shortlisted most, and they lead both lists (粲然, 琬清, 晏歌):
    // at most a quarter of the places may agree.
    EXPECT_LE(samePlace, 8) << "周 and 林 give " << samePlace << " names the same place";
    // A girl's list holds no character the review finds leaning to boys.
    const auto table = PairTable::current();
    for (const QString& given : linNames) {
        for (QChar c : given) {
            if (const CharReview* r = table->review(c.unicode())) {
                EXPECT_LE(r->lean, 0) << given.toStdString();
            }
        }
    }
    // The names reviewers would shortlist for a girl and that suit 林 lead it, in tiers that never rise.
    const QualityJudge judge = QualityJudge::forSearch(str("林"), ChildSex::Girl);
    const PairJudge pairs(judge);
    int lastTier = std::numeric_limits<int>::max();
    for (const QString& given : linNames) {
        const int tier = recommendationTier(judge.assess(given).score, pairs.judge(given, false));
        EXPECT_LE(tier, lastTier) << given.toStdString() << " after a name of a lower tier";
        lastTier = tier;
    }
    EXPECT_GE(recommendationTier(judge.assess(linNames.first()).score, pairs.judge(linNames.first(), false)), 3)
        << linNames.first().toStdString();
    // 林 is two trees already: no given-name character of the wood radical in its list.
    for (const QString& given : linNames) EXPECT_FALSE(given.contains(u'森') || given.contains(u'林')) << given.toStdString();
}

}  // namespace
