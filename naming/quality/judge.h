// The 音形义 judgement of a name: how its sound, its written form and its meaning serve a child.
// Nine checks, each passed or to be noted with one sentence in our words:
//   谐音  the full name's readings (every reading of every character, with and without tones, across
//         the surname and given name and inside the given name) against the ill-sounding word lists,
//         the common readings also one tone away from the serious words (秦守 音近 禽兽), the
//         dictionary's words only in the everyday readings at their own tones and where a listener
//         hears them (not in 承志, a name of its own; a rare word not across the surname), and a
//         given name that reads exactly as an everyday word (沫然 音同 漠然);
//   声调  the tones: all alike, a weak ending, no mix of 平 and 仄, the surname's sound repeated;
//   字形  rare characters, very many strokes, the surname character repeated, one radical throughout;
//   字义  the gloss and meaning class of each given-name character, and the characters not to choose;
//   重名  the most given names of recent years, and the most common name characters;
//   性别  given-name characters that lean to the other sex;
//   粤语  the name's Cantonese reading (Jyutping) against the Cantonese ill-word list (cantonese_ear.cpp);
//   英文  the passport spelling against English words and words that embarrass a child (english_ear.cpp);
//   缩写  the initials, surname first, against initials children are teased with (initials_ear.cpp).
// A surname is read as a surname throughout (data/surname_readings.h: 单 shàn, 诸葛 zhū gě).
// The judge is built once from the tables (Velmora.dll) and then works in memory only, so a search
// can judge every one of its hundreds of thousands of names; it is immutable and may be shared by
// threads once built.
#pragma once

#include "naming/naming_options.h"
#include "naming/quality/pinyin_syllable.h"

#include <QHash>
#include <QSet>
#include <array>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

class Query;

enum class QualityCheck { Homophone, Tone, Form, Meaning, Popularity, Sex, Cantonese, English, Initials };
inline constexpr int kQualityCheckCount = 9;
// "谐音", "声调", "字形", "字义", "重名", "性别", "粤语", "英文", "缩写"
QString qualityCheckName(QualityCheck check);

// What keeps a name out of every recommended list.
enum QualityFlag : unsigned {
    kSoundsIll = 1,           // reads like an ill-sounding word, in Mandarin, Cantonese, English or by its initials
    kRareCharacter = 2,       // a character people do not read and type easily
    kUnsuitableCharacter = 4, // a character marked not to choose, or the surname character again
    kEverydayWord = 8,        // the given name is an ordinary word, not a name parents choose
};

// The score and flags of one name, without its sentences: what ranking needs.
struct QualityAssessment {
    int score = 0;       // 0 … 100
    unsigned flags = 0;  // QualityFlag bits
    bool recommendable() const { return flags == 0; }
};

struct QualityFinding {
    QualityCheck check;
    bool passed;       // 通过; otherwise 注意
    QString sentence;  // one short sentence
};

// One character of the name as the report prints it.
struct CharacterNote {
    QString character;
    QString pinyin;  // the reading the judgement uses, with tone marks; several joined by "/"
    QString gloss;   // our gloss, or empty when the character has none
};

struct QualityJudgement {
    int score = 0;
    unsigned flags = 0;
    QList<QualityFinding> findings;    // one per check, in the order of QualityCheck
    QList<CharacterNote> characters;   // surname first
    QString pinyinLine() const;        // "wáng zǐ xuān"
    QString passport;                  // the passport spelling: "SHAN XIONG"
    QString jyutping;                  // the Cantonese reading: "sin6 hung4"
    // The sentences of the checks to be noted, or of all checks when none is; for a tool tip.
    QString reason() const;
};

class QualityJudge {
public:
    // For a search: the surname's characters, every name character of the dictionary and the
    // extra characters a search may place (a fixed character). Throws DbError.
    static QualityJudge forSearch(const QString& surname, std::optional<ChildSex> sex,
                                  const QString& extraCharacters = {});
    // For one name: only the tables' rows of its own characters. Throws DbError.
    static QualityJudge forName(const QString& surname, const QString& given, std::optional<ChildSex> sex);

    const QString& surname() const { return surname_; }
    std::optional<ChildSex> sex() const { return sex_; }

    QualityAssessment assess(QStringView given) const;
    QualityJudgement judge(QStringView given) const;

    // Facts of one character, as loaded; public for the tests and the report.
    struct CharFacts {
        QString character;
        std::vector<PinyinSyllable> readings;  // the dictionary's order: the common reading first
        std::vector<quint16> syllableIds;      // readings[i] without tone, as an interned number
        int nameReading = 0;                   // the index of the reading a given name has (朝 zhāo)
        QString jyutping;                      // the Cantonese reading, empty when unknown
        quint16 jyutId = 0;                    // jyutping without its tone, interned; 0 when unknown
        int jyutTone = 0;                      // 1 … 6
        bool entering = false;                 // an entering tone (入声) of older Chinese: Cantonese -p -t -k
        QString passportSyllable;              // the common reading as a passport spells it ("LYU")
        bool known = false;                    // the dictionary has the character
        bool levelKnown = false;               // char_level has a row for it
        bool common = true;                    // read and typed easily
        int strokes = 0, radical = 0, px = 0;
        // How many of the popular names hold the character first, second (or alone), by sex.
        std::array<int, 2> inBoysNames{}, inGirlsNames{};
        std::array<int, 2> inCorpus{};  // first and second in the given names of a name corpus
        // Mostly in the other place of a two-character given name: put here, the pair reads stiffly.
        bool rarelyFirst = false, rarelySecond = false;
        bool martial = false;  // meaning class 勇武
        QString gloss, meaningClass, mark;
        // The gloss's words of two Han characters, each as two UTF-16 units in one number, sorted,
        // leaving out those with a character of the glosses' own frame (又指 古人 寓意 …): two
        // glosses that share one say the same thing (彤 朱红色, 丹 朱红色).
        std::vector<quint32> glossWords;
        bool dated = false;  // sounds like a name of the parents' generation
        QString sexClass;  // "男", "女", "1" (either) or "0"
        bool forBoys = false, forGirls = false;
    };
    // The facts of one loaded character (nullptr when not loaded), and the reading its tones are
    // judged on at a place of the full name, surname first: for the pair judgement.
    const CharFacts* character(char32_t cp) const { return facts(cp); }
    const PinyinSyllable& spokenReading(const CharFacts& c, int position) const { return toneReading(c, position); }

private:
    struct IllWord {
        QString word, kind, reason;
        int syllables;
        int frequency = 0;  // the dictionary's words: their count in everyday use
    };
    // An English word or teased initials the name spells, with what it says.
    struct EnglishWord {
        bool prefix = false;  // also when a spelling only begins with it
        QString reason;
    };
    struct TeasedInitials {
        QString reading;
        bool serious = false;
    };
    // A given name the lists know: popular for boys or girls, or else an everyday word.
    struct Popular {
        bool boys = false, girls = false;
        int year = 0, rank = 0;  // the most recent report that lists the name; 0 for the project's list
        bool everyday = false;   // an everyday word and no popular name
    };
    // The word list and the popular names: the same for every judge of one knowledge file, so they
    // are read once per file and shared.
    struct WordLists {
        std::vector<IllWord> words;
        QHash<quint64, int> toned;     // packed toned syllables → 2 × words index + 1 when exact
        QHash<quint64, int> toneless;  // packed toneless syllables (3 or 4) → words index
        std::vector<quint64> pairs;    // bit a·kSyllableLimit + b: some word starts with syllables a b
        // nameKey of a given name; one lookup a name tells both whether it is popular and whether
        // it is an everyday word.
        QHash<quint64, Popular> popular;
        bool startsWord(quint16 a, quint16 b) const;
        // Two toned syllables one tone away from a serious word (死亡 疾病 身体 排泄 粗俗 辱骂 犯罪) → index.
        QHash<quint64, int> nearToned;
        // The dictionary's words (those with a reason), heard only in the name's everyday readings at
        // their own tones: packed toned syllables (2 or 3) → 2 × words index + 1 when exact.
        QHash<quint64, int> heardToned;
        // nameKey of the given names that have a sense of their own: pairs of real given names, words,
        // set phrases and verses. A listener hears such a name as itself, not as a dictionary word.
        QSet<quint64> ownSense;
        // Everyday words by sound: two toned syllables → the word, and whether its sense is ill.
        QHash<quint64, std::pair<QString, bool>> everydaySounds;
        // Cantonese: toned syllables of 2–4 (ids × 8 + tone) → index into cantoneseWords, exact and near.
        std::vector<IllWord> cantoneseWords;
        QHash<quint64, int> cantoneseToned, cantoneseNear;
        QSet<QString> englishWords;                 // lower case
        QHash<QString, EnglishWord> embarrassing;   // lower case
        QHash<QString, TeasedInitials> initials;    // upper case
        // foldedLetterHash of the embarrassing words, of those that count as a start, and of the
        // teased initials: a search asks these first and builds no text for the many names they miss.
        QSet<quint64> embarrassingHashes, embarrassingStartHashes, initialsHashes;
    };
    struct Notes;  // the sentences, when judge() asks for them

    QualityJudge() = default;
    // Up to three code points of a given name in one key; 0 for a longer name.
    static quint64 nameKey(QStringView given);
    // The word lists of the current knowledge file, one copy per file as it stands.
    static std::shared_ptr<const WordLists> wordLists(Query& q);
    static std::shared_ptr<const WordLists> readWordLists(Query& q);
    void loadCharacters(Query& q, const QString& whereClause, const QStringList& values);
    void finishLoading(Query& q);
    const CharFacts* facts(char32_t cp) const;
    int evaluate(QStringView given, unsigned& flags, Notes* notes) const;
    // The reading the tones are judged on: a surname's own reading where it differs (曾 zēng).
    const PinyinSyllable& toneReading(const CharFacts& c, int position) const;
    // The ears beyond Mandarin, each in its own file; they add their penalty and set kSoundsIll
    // for a serious reading.
    int cantoneseEar(const CharFacts* const* f, int n, int surnameCount, unsigned& flags, Notes* notes) const;
    int englishEar(const CharFacts* const* f, int n, int surnameCount, unsigned& flags, Notes* notes) const;
    int initialsEar(const CharFacts* const* f, int n, int surnameCount, unsigned& flags, Notes* notes) const;
    static void loadEars(Query& q, WordLists& lists);

    QString surname_;
    std::optional<ChildSex> sex_;
    std::vector<CharFacts> chars_;
    QHash<char32_t, int> index_;
    std::vector<int> bmpIndex_;  // chars_ index by code point below 0x10000, −1 for none: the hot lookup
    std::vector<const CharFacts*> surnameFacts_;
    std::vector<CharFacts> surnameOwn_;  // the surname's characters with only their surname reading
    std::vector<char32_t> surnameCodePoints_;
    std::vector<PinyinSyllable> surnameReadings_;
    std::shared_ptr<const WordLists> lists_;
};
