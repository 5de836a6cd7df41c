// How a name is heard, on the built tables: near sounds and the dictionary's ill words in Mandarin,
// everyday words by sound, the Cantonese ear, the passport spelling and its English words, the
// initials, the surname's own reading and the entering tones of older Chinese.
#include "naming/quality/judge.h"

#include "data/query.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Builds a judge for the whole name, with an optional sex, and judges the given name with it, so
// every check sees the surname as well.
QualityJudgement judged(const char* surname, const char* given, std::optional<ChildSex> sex = std::nullopt)
{
    return QualityJudge::forName(str(surname), str(given), sex).judge(str(given));
}

// Looks up a finding by using the QualityCheck value as its index, so findings must be stored in
// the enum's order.
const QualityFinding& finding(const QualityJudgement& j, QualityCheck check)
{
    return j.findings[int(check)];
}

// Every Ears test runs on the built databases and is skipped when the Velmora table
// cantonese_ill_word has fewer than 300 rows.
struct Ears : ::testing::Test {
    BuiltDbs dbs;
    void SetUp() override
    {
        Query q(Db::Velmora);
        if (q.scalarInt("select count(*) from cantonese_ill_word") < 300) GTEST_SKIP() << "the ears' lists are not in the build";
    }
};

// One row: a name, the check that must catch it (or leave it alone), whether that keeps it out of
// the recommendations, the words its sentence must hold, and why.
struct Case {
    const char* surname;
    const char* given;
    QualityCheck check;
    // True when the check must not pass, so !f.passed is compared with it.
    bool noted;
    // True when the judgement's flags must include kSoundsIll or kEverydayWord; a finding can be
    // noted without either flag, as 王承志 and 陈欣怡 are.
    bool serious;
    // A part of the sentence that must appear whether or not the check passed, such as the near
    // word or the spelling.
    const char* has;
    const char* why;
};

// Judges each name as a boy, then checks the chosen finding's outcome, the flags of the whole
// judgement, and the words in its sentence; the failure message carries the name, the reason and
// the sentence.
void expectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const QualityJudgement j = judged(c.surname, c.given, ChildSex::Boy);
        const QualityFinding& f = finding(j, c.check);
        const std::string who = std::string(c.surname) + c.given + " (" + c.why + "): " + f.sentence.toStdString();
        EXPECT_EQ(!f.passed, c.noted) << who;
        EXPECT_EQ(bool(j.flags & (kSoundsIll | kEverydayWord)), c.serious) << who << " / " << j.reason().toStdString();
        EXPECT_TRUE(f.sentence.contains(str(c.has))) << who;
    }
}

TEST_F(Ears, MandarinNearSoundsDictionaryWordsAndEverydaySounds)
{
    // Homophones run across the whole name or only the given name, with near tones counted, and a
    // good name that also forms a plain word is left alone.
    expectCases({
        {"秦", "守", QualityCheck::Homophone, true, true, "禽兽", "an insult: 守 has the old reading shòu too, else one tone away"},
        {"吴", "驰", QualityCheck::Homophone, true, true, "吴驰 音近 无耻", "one tone away from shameless"},
        {"韦", "琐", QualityCheck::Homophone, true, true, "韦琐 音近 猥琐", "one tone away from a vulgar word"},
        {"杜", "梓", QualityCheck::Homophone, true, true, "杜梓 音近 肚子", "the word's neutral tone matches any tone"},
        {"焦", "绿", QualityCheck::Homophone, true, true, "焦绿 音同 焦虑", "every tone agrees"},
        {"吴", "德", QualityCheck::Homophone, true, true, "吴德 音同 无德", "无 and a virtue"},
        {"范", "醉", QualityCheck::Homophone, true, true, "范醉 音同 犯罪（指犯罪坐牢）", "a dictionary word with our reason"},
        {"范", "仁", QualityCheck::Homophone, true, true, "范仁 音同 犯人", "a crime word in everyday use, heard across the surname"},
        {"易", "昱", QualityCheck::Homophone, true, true, "易昱 音同 抑郁（指消沉悲观）", "a word of low spirits in everyday use"},
        {"吴", "情", QualityCheck::Homophone, true, true, "吴情 音同 无情", "无 and a virtue lacking, from the dictionary"},
        {"余", "伟文", QualityCheck::Homophone, true, true, "余伟文 音同 鱼尾纹", "three syllables over the whole name, rare as the word is"},
        {"赵", "婉歌", QualityCheck::Homophone, true, true, "婉歌 音同 挽歌", "a song of mourning, though 婉歌 reads like verse"},
        {"吴", "思赋", QualityCheck::Homophone, true, true, "思赋 音同 思妇", "a wife left alone, though 思赋 reads like verse"},
        {"邓", "圭辰", QualityCheck::Homophone, true, true, "圭辰 音同 归尘", "to return to dust"},
        {"郑", "知灵", QualityCheck::Homophone, true, true, "知灵 音同 之灵", "as in 在天之灵, said of the dead"},
        {"王", "承志", QualityCheck::Homophone, true, false, "名字音同「惩治」，听来像日常词语", "承志 has a sense of its own: only the everyday word is noted"},
        {"李", "玉洁", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "a classic name, not heard as 郁结"},
        {"付", "文东", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "讣文 is too rare to be heard across the surname"},
        {"李", "心涵", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "心寒 is rare, and 心涵 is made of characters names often use"},
        {"吴", "立轩", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "无力 is a plight, not a vice: 吴立 is no taunt"},
        {"王", "沫然", QualityCheck::Homophone, true, true, "名字音同「漠然」", "an everyday word of a cold sense"},
        {"陈", "欣怡", QualityCheck::Homophone, true, false, "名字音同「心仪」", "an everyday word, not an ill one: noted only"},
        {"王", "梓轩", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "a good name"},
        {"李", "思远", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "a good name"},
        {"张", "浩然", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "a good name that is also a word"},
        {"秦", "思远", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "the near sound needs the serious word's syllables"},
        {"吴", "宇航", QualityCheck::Homophone, false, false, "未发现不雅的谐音", "吴 alone makes no 无 word"},
    });
}

TEST_F(Ears, CantoneseReadingsAndWordsAHongKongListenerHears)
{
    // Cantonese findings quote the Jyutping; 戴波 shows that tones close to each other still count
    // as a near sound.
    expectCases({
        {"马", "统", QualityCheck::Cantonese, true, true, "maa5 tung2，马统 音同 「马桶」", "the same tones as the word"},
        {"戴", "波", QualityCheck::Cantonese, true, true, "戴波 音近 「大波」", "mid and low level tones run together"},
        {"王", "梓轩", QualityCheck::Cantonese, false, false, "粤语读作 wong4 zi2 hin1", "a good name, its Jyutping shown"},
        {"黄", "嘉欣", QualityCheck::Cantonese, false, false, "未发现不雅的谐音", "a good name"},
        {"陈", "家明", QualityCheck::Cantonese, false, false, "未发现不雅的谐音", "a good name"},
    });
}

TEST_F(Ears, PassportSpellingEnglishWordsAndInitials)
{
    // English words and initials are each noted, flagged as serious, or only mentioned, depending
    // on the case.
    expectCases({
        {"叶", "蝶", QualityCheck::English, true, true, "护照拼写 YE DIE；名字拼写 DIE 恰是英文单词 die", "a word a child is teased with"},
        {"刘", "诗婷", QualityCheck::English, true, false, "以 SHIT 开头", "a rude start is noted, not barred"},
        {"王", "芳", QualityCheck::English, false, false, "名字拼写恰是英文单词 fang", "an ordinary English word is only said"},
        {"王", "梓轩", QualityCheck::English, false, false, "护照拼写 WANG ZIXUAN，不构成英文单词", "a good name"},
        {"孙", "彬", QualityCheck::Initials, true, true, "缩写为 SB", "rude net slang"},
        {"宁", "超", QualityCheck::Initials, true, true, "缩写为 NC", "宁 is nìng as a surname; NC reads 脑残"},
        {"王", "昌", QualityCheck::Initials, true, false, "缩写为 WC", "awkward, noted only"},
        {"王", "梓轩", QualityCheck::Initials, false, false, "缩写为 WZX", "a good name"},
    });
    // In the passport spelling ü is written YU (LYU, NYUYING) and compound surnames are written as
    // one word (ZHUGE).
    const struct { const char* surname; const char* given; const char* passport; } spellings[] = {
        {"单", "雄", "SHAN XIONG"}, {"吕", "明", "LYU MING"}, {"王", "女英", "WANG NYUYING"},
        {"诸葛", "亮", "ZHUGE LIANG"}, {"徐", "雪", "XU XUE"},
    };
    for (const auto& s : spellings) EXPECT_EQ(judged(s.surname, s.given).passport, str(s.passport)) << s.surname << s.given;
}

// Each surname takes its surname reading, not its common one (单 is shàn), in both the pinyin line
// and the passport.
TEST_F(Ears, SurnamesReadAsSurnamesInThePinyinAndSpelling)
{
    const struct { const char* surname; const char* pinyin; const char* passport; } cases[] = {
        {"单", "shàn", "SHAN"}, {"曾", "zēng", "ZENG"}, {"仇", "qiú", "QIU"},    {"解", "xiè", "XIE"},
        {"区", "ōu", "OU"},     {"朴", "piáo", "PIAO"}, {"查", "zhā", "ZHA"},    {"盖", "gě", "GE"},
        {"葛", "gě", "GE"},     {"诸葛", "zhū gě", "ZHUGE"}, {"尉迟", "yù chí", "YUCHI"}, {"万俟", "mò qí", "MOQI"},
    };
    for (const auto& c : cases) {
        // 明 is a fixed given name, so only the surname part of the pinyin and the spelling changes
        // between cases.
        const QualityJudgement j = judged(c.surname, "明");
        EXPECT_TRUE(j.pinyinLine().startsWith(str(c.pinyin) + " míng")) << c.surname << ": " << j.pinyinLine().toStdString();
        EXPECT_EQ(j.passport, str(c.passport) + " MING") << c.surname;
    }
    // 鹄 is expected to read hú here, and the whole line must match exactly.
    EXPECT_EQ(judged("王", "鹄").pinyinLine(), str("wáng hú")) << "鹄 in a name is the swan";
}

TEST_F(Ears, EnteringTonesAndTheLevelObliquePattern)
{
    // A null has or hasNot skips that check, so one case can require a phrase, forbid one, or
    // both.
    const struct { const char* surname; const char* given; const char* has; const char* hasNot; const char* why; } cases[] = {
        {"李", "德", "「德」古为入声，按旧时平仄算作仄声，全名平仄为仄仄", nullptr, "德 reads level now, oblique of old"},
        {"李", "国", "「国」古为入声", nullptr, "国 ends in k in Cantonese"},
        {"王", "梓轩", "平仄相间", "入声", "level, oblique, level alternates; no entering tone"},
        {"王", "翔宇", "平仄兼有", "平仄相间", "level, level, oblique does not alternate"},
        {"王", "晨曦", nullptr, "平仄", "all level: neither phrase"},
    };
    for (const auto& c : cases) {
        const QualityJudgement j = judged(c.surname, c.given);
        const QString sentence = finding(j, QualityCheck::Tone).sentence;
        // The sentence comes from the Tone finding only; 王梓轩 must say 平仄相间 and must not mention
        // 入声.
        EXPECT_TRUE(!c.has || sentence.contains(str(c.has))) << c.why << ": " << sentence.toStdString();
        EXPECT_TRUE(!c.hasNot || !sentence.contains(str(c.hasNot))) << c.why << ": " << sentence.toStdString();
    }
}

}  // namespace
