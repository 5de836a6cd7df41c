// How well the two characters of a given name go together, and how the whole name sounds with the
// surname: what makes a parent put a name on the shortlist beyond each character being fine.
//
// The pair score comes from data (the table name_pair of Velmora.dll, extracted from real given
// names, dictionary words, set phrases and verses by db/quality/extract_name_pairs.py): a smoothed
// pointwise mutual information of the ordered pair, raised for pairs real people bear. A pair no
// source knows falls back on how often given names join the meaning classes of its two characters.
// The whole-name rules look at the given name's two syllables (浩豪, 远源), two characters of one
// meaning (彤丹), a surname that is a word (朱泰宽 reads 猪太宽), the surname's radical again (林森),
// the sounds and tones across the surname and the given name, and the reviewed character facts
// (db/quality/char_review.tsv: characters to avoid, sex lean, dated ones, those parents choose today).
// Over all of it stands what native readers said of whole given names for one sex
// (db/quality/name_review.tsv): a name they would shortlist is `chosen`, one they would not use unfit.
// A well-known person's full name (db/quality/famous_names.tsv: 郭子仪, 李白) is unfit as well.
//
// PairTable is read once per knowledge file and shared; a PairJudge is cheap and works in memory.
#pragma once

#include "naming/quality/judge.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

class Query;

// What the sources say about one ordered pair of characters.
struct PairEvidence {
    quint16 names = 0;    // given names of the dictionary's people (mostly of earlier generations)
    quint16 recent = 0;   // given names of recent years
    quint16 words = 0;    // dictionaries that list it as a word (0 … 2)
    quint16 phrases = 0;  // set phrases that hold it as one of their words
    quint16 verses = 0;   // lines of verse that hold it as one foot
    int source = -1;      // index of a phrase or verse line that holds it, or −1
};

// One character of the review (db/quality/char_review.tsv).
struct CharReview {
    bool avoid = false;
    int lean = 0;  // +1 leans to boys, −1 to girls
    bool dated = false;
    bool fresh = false;  // chosen by parents today without being worn out
    int onlyPlace = -1;  // 0 reads well only first, 1 only second, −1 either
    QString reason;      // the sentence of the strongest mark
    QString datedReason; // the sentence of 老派 or 平常
};

// One whole given name as reviewers read it for a child of one sex (db/quality/name_review.tsv).
// 佳 was given reading names one by one, 选 reading them in a list of thirty with a surname; readers
// who measured the lists agreed with 佳 far more often.
enum class NameGrade { Chosen, ChosenInList, Acceptable, Rejected };
struct NameReview {
    NameGrade grade = NameGrade::Acceptable;
    quint8 reason = 0;  // the reviewers' reason word (平淡, 生硬 …) by PairTable::reviewReason; 0 for none
    // The reason names a flaw (生硬 过时 中性 性别不符 拗口 歧义 生僻 俗气) that readers of whole lists later
    // refused more often than they chose; 平淡 and 常见, what keeps most acceptable names off a
    // shortlist, do not.
    bool flawed = false;
};

// How a whole given name fared with the readers who read it, for one sex, in lists of thirty with a
// surname (db/quality/name_votes.tsv): how many read it and how many put it on their shortlist.
struct NameVotes {
    quint16 readings = 0;
    quint16 shortlisted = 0;
};

class PairTable {
public:
    // The table of the current Velmora.dll, read on first use and kept while the file stays the
    // same. Throws DbError.
    static std::shared_ptr<const PairTable> current();
    // Reads the tables through q; for tests that build a table from their own rows.
    static std::shared_ptr<const PairTable> read(Query& q);

    const PairEvidence* find(char32_t first, char32_t second) const;
    QString sourceText(const PairEvidence& e) const { return e.source < 0 ? QString() : sources_[size_t(e.source)]; }
    // Smoothed pointwise mutual information (bits) of the pair from the weighted evidence.
    double association(char32_t first, char32_t second) const;
    // For a pair no source knows: how much more often given names join the two meaning classes in
    // this order than chance gives (bits, 0 when a class is unknown).
    double classAssociation(char32_t first, char32_t second) const;
    // How usual each character is in its place of a real given name: log2 of one more than the
    // given names that hold the first character first, plus the same for the second character
    // second (a recent name counts four times).
    double placeFit(char32_t first, char32_t second) const;
    const CharReview* review(char32_t c) const;
    // The reason a whole given name is to be avoided (the given name of a famous person), or empty.
    QString avoidedPair(char32_t first, char32_t second) const;
    // The review of a whole given name for a boy (boy true) or a girl, or nullptr; second is 0 for a
    // one-character given name.
    const NameReview* nameReview(char32_t first, char32_t second, bool boy) const;
    // The list readers' votes on a whole given name for this sex, or nullptr if none read it in a list.
    const NameVotes* nameVotes(char32_t first, char32_t second, bool boy) const;
    // How much more often than the average reviewed name the readers shortlisted (佳 or 选) names of
    // these characters in these places for this sex: the sum over the two places of the smoothed
    // log-odds against all reviewed two-character names (natural log; 0 for characters never read).
    // It carries what readers said of some thirty thousand names to the names nobody read.
    double readerLean(char32_t first, char32_t second, bool boy) const;
    // Whether list readers pass over two-character names with this character in this place (0 first,
    // 1 second) for this sex: read at least kPassedOverReadings times, shortlisted under
    // kPassedOverShare of them (boys' names ending in 泽 or 航, girls' in 涵 or 馨).
    static constexpr int kPassedOverReadings = 150;
    static constexpr double kPassedOverShare = 0.015;
    bool passedOver(char32_t c, int place, bool boy) const;
    const QString& reviewReason(const NameReview& r) const { return reviewReasons_[r.reason]; }

    struct SurnameWord {
        QString soundsLike;
        QStringList comicHeads;           // toneless syllables
        QSet<char32_t> comicCharacters;   // characters the eye joins to the surname whatever their reading (朝)
        QString reason;
    };
    const SurnameWord* surnameWord(const QString& surname) const;
    // The reason a surname does not take a given-name character of this radical, or empty.
    QString surnameRadicalReason(const QString& surname, int radical) const;
    // All such reasons of one surname by radical, or nullptr: a judge looks its surname up once.
    const QHash<int, QString>* surnameRadicals(const QString& surname) const;
    // The given names (by key; second 0 for one character) that make a well-known person's full name
    // with this surname (郭 + 子仪), or nullptr.
    const QSet<quint64>* famousGivenNames(const QString& surname) const;
    // Whether the two characters are a compound surname (宇文, 欧阳): as a given name they read as one.
    bool isCompoundSurname(char32_t first, char32_t second) const { return compoundSurnames_.contains(key(first, second)); }

    static quint64 key(char32_t a, char32_t b) { return (quint64(a) << 21) | b; }
    // The weight one pair adds to the counts the association is measured on.
    static double weight(const PairEvidence& e);

private:
    QHash<quint64, PairEvidence> pairs_;
    std::vector<QString> sources_;
    QHash<char32_t, double> firstMass_, secondMass_;
    QHash<char32_t, float> nameFirst_, nameSecond_;  // log2(1 + given names holding it there)
    double total_ = 0;
    QHash<char32_t, int> classOf_;
    std::array<std::array<float, 16>, 16> classPmi_{};
    QHash<char32_t, CharReview> reviews_;
    QHash<quint64, QString> avoidedPairs_;
    std::array<QHash<quint64, NameReview>, 2> nameReviews_;  // [0] girls, [1] boys
    std::array<QHash<quint64, NameVotes>, 2> nameVotes_;     // [0] girls, [1] boys
    QStringList reviewReasons_{QString()};
    std::array<QHash<char32_t, float>, 4> readerLean_;  // [sex * 2 + place], boys 1, second place 1
    std::array<QSet<char32_t>, 4> passedOver_;         // the same order
    QHash<QString, SurnameWord> surnameWords_;
    QHash<QString, QHash<int, QString>> surnameRadicals_;
    QHash<QString, QSet<quint64>> famousNames_;
    QSet<quint64> compoundSurnames_;
};

// The shortlist share from which list readers' votes make a name chosen whatever its grade, and the
// share that opens the tier of a name read 佳 (naming/recommended_names.*).
inline constexpr double kChosenShare = 0.18;

// The verdict on one given name with its surname.
struct PairVerdict {
    int points = 0;        // added to the 音形义 score when names are ranked
    bool unfit = false;    // keeps the name out of the recommended lists
    bool known = false;    // several sources vouch for the pair (or the given name has one character)
    bool chosen = false;   // reviewers would shortlist the whole given name for this sex (佳 or 选)
    bool chosenAlone = false;  // … and did so reading it on its own (佳)
    int surnameFit = 0;    // the part of points the surname's sound and meaning gave or took
    // The share of parents who, reading the name in a list of thirty, would put it on their
    // shortlist, as the list readers' votes and the review's grade estimate it (0 when unfit).
    double shortlistShare = 0;
    QString why;           // one sentence of why the two characters go together, or empty
    QStringList problems;  // one sentence per problem of the whole name
};

class PairJudge {
public:
    // quality must outlive the judge: it gives the readings, glosses and radicals of the characters.
    PairJudge(const QualityJudge& quality, std::shared_ptr<const PairTable> table);
    // With the table of the current Velmora.dll. Throws DbError.
    explicit PairJudge(const QualityJudge& quality);

    // withText false leaves why and problems empty: the fast path of a search.
    PairVerdict judge(QStringView given, bool withText = true) const;

private:
    // The given name's characters, decoded once for the rules and the review.
    static constexpr int kMaxGivenChars = 6;
    struct GivenChars {
        std::array<char32_t, kMaxGivenChars> cps{};
        std::array<const QualityJudge::CharFacts*, kMaxGivenChars> facts{};
        int n = 0;
    };
    PairVerdict judgeByRules(const GivenChars& g, bool withText) const;
    // What the reviewers said of the whole given name for this sex (name_review) over the rules' verdict:
    // 佳 and 选 make it chosen, 否 unfit.
    void applyReview(PairVerdict& v, QStringView given, const GivenChars& g, bool withText) const;

    const QualityJudge* quality_;
    std::shared_ptr<const PairTable> table_;
    std::vector<const QualityJudge::CharFacts*> surname_;
    std::vector<PinyinSyllable> surnameReadings_;
    char32_t surnameCodePoint_ = 0;  // the surname's last character
    const PairTable::SurnameWord* surnameWord_ = nullptr;
    const QHash<int, QString>* surnameRadicals_ = nullptr;  // radicals the surname does not take
    const QSet<quint64>* famousGiven_ = nullptr;            // given names of famous people of this surname
};

// The report's line of the verdict: "搭配：" and the problems, or else why the pair is good.
QString pairFindingLine(const PairVerdict& verdict);

// Two syllables a listener hardly tells apart: the same letters, or letters that differ only in
// zh/z, ch/c, sh/s, l/n or a final -ng/-n.
bool syllablesAlike(const PinyinSyllable& a, const PinyinSyllable& b);
