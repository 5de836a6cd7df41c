// The rules of the pair judgement and their sentences. Points are added to the 音形义 score when
// names are ranked: a pair several sources vouch for (a real given name, an idiom of our list, verses)
// earns up to about 25 and is `known`, so it may lead a list (recommended_names.h); a pair no source
// vouches for is judged by its meaning classes and by how usual each character is in its place. The
// surname's tone, sound and meaning add or take off points of their own, so that surnames of another
// sound get other names first; the whole-name rules take off what they find, and a few findings keep
// the name out of the recommended lists.
#include "pairs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kOtherSexPenalty = 16;
constexpr int kDatedPenalty = 10;
constexpr int kOutOfPlacePenalty = 8;
constexpr int kSameMeaningPenalty = 8;
constexpr int kClashPenalty = 3;
constexpr int kSurnameRadicalPenalty = 6;
// Two characters of one radical (蕙薇, 琪瑶): list readers shortlisted such girls' names less than half
// as often as others (4 % against 11 %), boys' a quarter less.
constexpr int kSharedRadicalPenalty = 5;
constexpr int kBoundaryAlikePenalty = 8;
constexpr int kSharedInitialPenalty = 3;
constexpr int kNearInitialPenalty = 2;
constexpr int kSurnameVerseBonus = 2;
constexpr int kSurnameWordPenalty = 4;
constexpr int kSharedFinalPenalty = 2;
constexpr int kThirdTonesPenalty = 3;
constexpr int kToneTurnBonus = 4;
constexpr int kWordOnlyCeiling = 2;
constexpr int kLiteraryBonus = 4;
constexpr int kCommonNamePenalty = 3;
constexpr int kPlainWordPenalty = 5;
constexpr int kUnattestedPenalty = 4;
// Readers shortlist names of the characters parents choose today (睿 沐 汐 宸) far more often than
// names of plain ones, whatever the surname: such a character raises the name, once, so that the
// surname's sound still decides between the many names of fresh characters.
constexpr int kFreshBonus = 4;
// A pair several sources vouch for (a real given name of recent years or of several people, an idiom,
// verses) is what a parent recognises as a name; a pair only one stray line or one person joins, or
// none, reads as made up. The gap keeps the known pairs at the top of a list.
constexpr int kKnownPairBonus = 6;
constexpr int kNamedLiteraryBonus = 3;
// Three different tones over surname and given name read with a lilt; the given name ending on
// the surname's own tone echoes it. Both depend on the surname's tone, so that surnames of another
// tone get other names first.
constexpr int kThreeTonesBonus = 5;
constexpr int kSurnameToneEchoPenalty = 3;
constexpr int kSurnameRhymePenalty = 3;
// Reviewers read whole given names for one sex (db/quality/name_review.tsv): one they would shortlist
// leads every list whatever the sources say, one they would not use stays out; for one they find
// acceptable the rules decide.
constexpr int kChosenBonus = 12;
constexpr int kChosenInListBonus = 8;
// An acceptable name whose readers named a flaw (生硬, 过时 …) was never shortlisted by later readers
// and often refused: it loses its place among the known pairs and these points.
constexpr int kFlawedAcceptablePenalty = 10;
// A name nobody read, or read without shortlisting, takes the readers' lean of its characters in
// their places (PairTable::readerLean, log-odds) at this many points each, within the cap: names of
// characters readers often shortlisted come before names of characters they passed over.
constexpr double kReaderLeanPoints = 1.0;
constexpr int kReaderLeanCap = 3;
// The share of list readers who shortlist a name of each grade that no list reader has read yet,
// as all list readings measured it (db/quality/name_votes.tsv): the prior the votes are weighed
// against, counting as kVotePriorReadings readings. A name's own votes move it off its grade's share
// and by kVotePoints per unit of share within its tier; enough of them make an acceptable name chosen.
constexpr double kShareChosen = 0.22;
constexpr double kShareChosenInList = 0.12;
constexpr double kShareAcceptable = 0.013;
constexpr double kShareFlawed = 0.004;
constexpr double kShareUnread = 0.01;
constexpr double kVotePriorReadings = 8.0;
constexpr double kVotePoints = 30.0;
// A pair no source vouches for is judged by how usual each character is in its place of a real
// given name (雨 first, 萱 second) against this middle (about seven: each some dozens of names).
constexpr double kPlaceFitMiddle = 7.0;

QString quoted(const QString& text)
{
    return QStringLiteral("「") + text + QStringLiteral("」");
}

// The place in the mouth an initial is said: lips, tongue tip, back, palate, retroflex, teeth;
// −1 for none.
int articulation(QStringView initial)
{
    if (initial.isEmpty()) return -1;
    if (initial.size() == 2) return initial[0] == u'z' || initial[0] == u'c' || initial[0] == u's' ? 4 : -1;  // zh ch sh
    switch (initial[0].unicode()) {
    case u'b': case u'p': case u'm': case u'f': return 0;
    case u'd': case u't': case u'n': case u'l': return 1;
    case u'g': case u'k': case u'h': return 2;
    case u'j': case u'q': case u'x': return 3;
    case u'r': return 4;
    case u'z': case u'c': case u's': return 5;
    default: return -1;
    }
}

QStringView initialOf(const PinyinSyllable& s)
{
    return QStringView(s.letters).left(s.initialSize);
}

QStringView finalOf(const PinyinSyllable& s)
{
    return QStringView(s.letters).mid(s.initialSize);
}

// The reviewers' reason word as our sentence after the quoted name.
QString reviewSentence(const QString& reason, bool boy)
{
    if (reason == QStringLiteral("平淡")) return QStringLiteral("两字合起来意思平淡，作名字显得普通");
    if (reason == QStringLiteral("生硬")) return QStringLiteral("两字搭配生硬，合起来不成意思");
    if (reason == QStringLiteral("过时")) return QStringLiteral("读来有上一辈人的年代感");
    if (reason == QStringLiteral("常见")) return QStringLiteral("近年用得太多，同名的孩子多");
    if (reason == QStringLiteral("性别不符"))
        return boy ? QStringLiteral("读来更像女孩的名字") : QStringLiteral("读来更像男孩的名字");
    if (reason == QStringLiteral("中性"))
        return boy ? QStringLiteral("男女难辨，不够像男孩的名字") : QStringLiteral("男女难辨，不够像女孩的名字");
    if (reason == QStringLiteral("拗口")) return QStringLiteral("两字连读拗口");
    if (reason == QStringLiteral("歧义")) return QStringLiteral("容易让人听成别的意思");
    if (reason == QStringLiteral("生僻")) return QStringLiteral("用字生僻，不便认读");
    if (reason == QStringLiteral("俗气")) return QStringLiteral("用字俗气，显得浮夸");
    return QStringLiteral("读来不像父母会选的名字");
}

QString firstClause(const QString& gloss)
{
    const qsizetype cut = gloss.indexOf(u'，');
    return cut < 0 ? gloss : gloss.left(cut);
}

// Two glosses say the same thing when they share a two-character word (彤 朱红色 and 丹 朱红色);
// the words of each gloss were sorted when the character was loaded.
bool sameMeaning(const QualityJudge::CharFacts& a, const QualityJudge::CharFacts& b)
{
    auto x = a.glossWords.begin(), y = b.glossWords.begin();
    while (x != a.glossWords.end() && y != b.glossWords.end()) {
        if (*x == *y) return true;
        if (*x < *y) ++x;
        else ++y;
    }
    return false;
}

int placePoints(const PairTable& table, char32_t a, char32_t b)
{
    return std::clamp(int(std::lround(table.placeFit(a, b) - kPlaceFitMiddle)), -5, 3);
}

}  // namespace

PairJudge::PairJudge(const QualityJudge& quality, std::shared_ptr<const PairTable> table)
    : quality_(&quality), table_(std::move(table))
{
    int position = 0;
    const QString surname = quality.surname();
    for (qsizetype i = 0; i < surname.size(); ++i) {
        char32_t cp = surname[i].unicode();
        if (surname[i].isHighSurrogate() && i + 1 < surname.size()) {
            cp = QChar::surrogateToUcs4(surname[i], surname[i + 1]);
            ++i;
        }
        const QualityJudge::CharFacts* c = quality.character(cp);
        surname_.push_back(c);
        surnameCodePoint_ = cp;
        surnameReadings_.push_back(c ? quality.spokenReading(*c, position) : PinyinSyllable{});
        ++position;
    }
    surnameWord_ = table_->surnameWord(surname);
    surnameRadicals_ = table_->surnameRadicals(surname);
    famousGiven_ = table_->famousGivenNames(surname);
}

PairJudge::PairJudge(const QualityJudge& quality) : PairJudge(quality, PairTable::current()) {}

PairVerdict PairJudge::judge(QStringView given, bool withText) const
{
    GivenChars g;
    for (qsizetype i = 0; i < given.size() && g.n < kMaxGivenChars; ++i) {
        char32_t cp = given[i].unicode();
        if (given[i].isHighSurrogate() && i + 1 < given.size()) {
            cp = QChar::surrogateToUcs4(given[i], given[i + 1]);
            ++i;
        }
        g.cps[size_t(g.n)] = cp;
        g.facts[size_t(g.n)] = quality_->character(cp);
        ++g.n;
    }
    PairVerdict v = judgeByRules(g, withText);
    applyReview(v, given, g, withText);
    return v;
}

void PairJudge::applyReview(PairVerdict& v, QStringView given, const GivenChars& g, bool withText) const
{
    const auto sex = quality_->sex();
    if (!sex || g.n == 0 || g.n > 2) return;  // only one- and two-character given names are reviewed
    const bool boy = *sex == ChildSex::Boy;
    const char32_t second = g.n == 2 ? g.cps[1] : 0;
    const NameReview* r = table_->nameReview(g.cps[0], second, boy);
    const NameVotes* votes = table_->nameVotes(g.cps[0], second, boy);
    const auto addReaderLean = [&] {
        const double lean = table_->readerLean(g.cps[0], second, boy);
        v.points += std::clamp(int(std::lround(kReaderLeanPoints * lean)), -kReaderLeanCap, kReaderLeanCap);
    };
    const auto weighVotes = [&](double prior) {
        v.shortlistShare = prior;
        if (!votes || votes->readings == 0) return;
        v.shortlistShare = (votes->shortlisted + kVotePriorReadings * prior) / (votes->readings + kVotePriorReadings);
        v.points += int(std::lround(kVotePoints * (v.shortlistShare - prior)));
    };
    // A name no source joins still says what its two characters mean.
    const auto sayWhatItMeans = [&] {
        if (!withText || !v.why.isEmpty() || g.n != 2) return;
        const QualityJudge::CharFacts* a = g.facts[0];
        const QualityJudge::CharFacts* b = g.facts[1];
        if (a && b && !a->gloss.isEmpty() && !b->gloss.isEmpty())
            v.why = given.toString() + u'：' + firstClause(a->gloss) + u'，' + firstClause(b->gloss) + u'。';
    };
    const NameGrade grade = r ? r->grade : NameGrade::Acceptable;
    if (r && grade == NameGrade::Rejected) {
        v.unfit = true;
        if (withText) v.problems << quoted(given.toString()) + reviewSentence(table_->reviewReason(*r), boy);
        return;
    }
    // A character list readers pass over in its place (PairTable::passedOver) weighs on a name, whatever
    // its grade, unless its own readers shortlisted it often enough to make it chosen: over some
    // hundreds of list readings such names were shortlisted under 1.5 % of the time and refused up to
    // a quarter of it.
    int passedOverPlace = -1;
    if (g.n == 2 && !(votes && votes->shortlisted >= kChosenShare * votes->readings)) {
        for (int place = 0; place < 2 && passedOverPlace < 0; ++place)
            if (table_->passedOver(g.cps[size_t(place)], place, boy)) passedOverPlace = place;
    }
    if (r && (grade == NameGrade::Chosen || grade == NameGrade::ChosenInList) && passedOverPlace < 0) {
        if (v.unfit) return;  // what the rules find across the surname keeps even a chosen name out
        v.chosen = true;
        v.chosenAlone = grade == NameGrade::Chosen;
        v.known = true;
        v.points += v.chosenAlone ? kChosenBonus : kChosenInListBonus;
        weighVotes(v.chosenAlone ? kShareChosen : kShareChosenInList);
        sayWhatItMeans();
        return;
    }
    // Acceptable or never read: the rules' verdict stands, lowered for a flaw the readers named, and
    // the list readers' votes may lift it among the chosen.
    addReaderLean();
    const bool flawed = (r && r->flawed) || passedOverPlace >= 0;
    if (flawed) {
        v.known = false;
        v.points -= kFlawedAcceptablePenalty;
        if (withText && r && r->flawed) v.problems << quoted(given.toString()) + reviewSentence(table_->reviewReason(*r), boy);
        else if (withText)
            v.problems << QStringLiteral("%1字「%2」的名字家长很少选中，显得平常")
                              .arg(passedOverPlace == 0 ? QStringLiteral("首") : QStringLiteral("末"),
                                   QString::fromUcs4(&g.cps[size_t(passedOverPlace)], 1));
    }
    if (v.unfit) return;
    weighVotes(!r ? kShareUnread : flawed ? kShareFlawed : kShareAcceptable);
    if (v.shortlistShare >= kChosenShare) {
        v.chosen = true;
        v.known = true;
        sayWhatItMeans();
    }
}

PairVerdict PairJudge::judgeByRules(const GivenChars& g, bool withText) const
{
    PairVerdict v;
    const auto& cps = g.cps;
    const auto& f = g.facts;
    const int n = g.n;
    if (n == 0) return v;
    const int surnameCount = int(surname_.size());
    const auto text = [&](int i) { return QString::fromUcs4(&cps[size_t(i)], 1); };
    const auto reading = [&](int i) -> PinyinSyllable {
        return f[size_t(i)] ? quality_->spokenReading(*f[size_t(i)], surnameCount + i) : PinyinSyllable{};
    };
    // The sentence is only made when asked for: the fast path of a search makes no text.
    const auto problem = [&](auto&& sentence) {
        if (withText) v.problems << sentence();
    };
    const auto sex = quality_->sex();

    // The full name of a well-known person (郭子仪, 李白): the child would be taken for them.
    if (famousGiven_ && n <= 2 && famousGiven_->contains(PairTable::key(cps[0], n == 2 ? cps[1] : 0))) {
        v.unfit = true;
        problem([&] {
            return quoted(quality_->surname() + text(0) + (n == 2 ? text(1) : QString()))
                   + QStringLiteral("是一位名人的姓名，孩子用它会让人想到那位名人");
        });
    }

    // A compound surname as the given name (燕宇文) reads as a second surname.
    if (n == 2 && table_->isCompoundSurname(cps[0], cps[1])) {
        v.unfit = true;
        problem([&] { return quoted(text(0) + text(1)) + QStringLiteral("本是复姓，用作名字像是姓后又接了一个姓"); });
    }

    // A character the review finds fault with (dated, of the other sex, out of place) keeps even a
    // well-known pair from the top of a list.
    bool faulted = false;
    bool fresh = false;
    // The reviewed facts of each character.
    for (int i = 0; i < n; ++i) {
        const CharReview* r = table_->review(cps[size_t(i)]);
        if (!r) continue;
        if (r->avoid) {
            v.unfit = true;
            problem([&] { return quoted(text(i)) + r->reason; });
            continue;
        }
        if (sex && r->lean != 0 && (r->lean > 0) != (*sex == ChildSex::Boy)) {
            // Readers mark such a name down whatever its partner: it stays out of the lists for this sex.
            v.unfit = true;
            v.points -= kOtherSexPenalty;
            faulted = true;
            problem([&] { return quoted(text(i)) + (r->lean > 0 ? QStringLiteral("偏男孩用字") : QStringLiteral("偏女孩用字")); });
        }
        fresh = fresh || r->fresh;
        if (r->dated) {
            v.points -= kDatedPenalty;
            faulted = true;
            problem([&] { return quoted(text(i)) + r->datedReason; });
        }
        if (n == 2 && r->onlyPlace >= 0 && r->onlyPlace != i) {
            v.points -= kOutOfPlacePenalty;
            faulted = true;
            problem([&] { return quoted(text(i)) + (r->onlyPlace == 0 ? QStringLiteral("宜作名字首字") : QStringLiteral("宜作名字末字")); });
        }
    }

    // A character of the parents' generation weighs more in a pair than the 音形义 score lets it.
    for (int i = 0; i < n; ++i)
        if (f[size_t(i)] && f[size_t(i)]->dated) {
            v.points -= kDatedPenalty;
            faulted = true;
        }

    // The surname's own meaning: its radical again in the given name.
    const int beforeSurname = v.points;
    for (int i = 0; i < n && surnameRadicals_; ++i) {
        if (!f[size_t(i)] || f[size_t(i)]->radical <= 0) continue;
        const auto found = surnameRadicals_->constFind(f[size_t(i)]->radical);
        if (found == surnameRadicals_->constEnd() || found->isEmpty()) continue;
        const QString why = *found;
        v.points -= kSurnameRadicalPenalty;
        problem([&] { return why; });
        break;
    }

    // The surname said with the given name.
    const PinyinSyllable first = reading(0);
    // A head is a syllable, or a character the eye joins to the surname whatever it is read as:
    // 宋朝韵 reads as the dynasty, though 朝 in a name is zhāo.
    const bool comicHead = surnameWord_ && ((!first.letters.isEmpty() && surnameWord_->comicHeads.contains(first.letters))
                                            || surnameWord_->comicCharacters.contains(cps[0]));
    if (comicHead) {
        v.unfit = true;
        problem([&] { return surnameWord_->reason; });
    }
    // 慕容沐雨: the compound surname's first syllable comes back one beat later and reads as a slip.
    // The character's everyday reading counts too: 尉迟 is said yù chí, yet 尉 alone is wèi, as 蔚然.
    const auto echoesCompoundHead = [&] {
        if (surnameReadings_.size() < 2 || first.letters.isEmpty()) return false;
        if (surnameReadings_.front().letters == first.letters) return true;
        if (!surname_.front()) return false;
        for (const PinyinSyllable& r : surname_.front()->readings)
            if (r.letters == first.letters) return true;
        return false;
    };
    if (echoesCompoundHead()) {
        v.unfit = true;
        problem([&] {
            return QStringLiteral("复姓首字「") + quality_->surname().left(1) + QStringLiteral("」与名首字") + quoted(text(0))
                   + QStringLiteral("同音，读来重复");
        });
    }
    if (!surnameReadings_.empty() && !first.letters.isEmpty()) {
        const PinyinSyllable& s = surnameReadings_.back();
        if (!s.letters.isEmpty()) {
            const bool sameFinal = finalOf(s) == finalOf(first);
            const bool samePlace = articulation(initialOf(s)) >= 0 && articulation(initialOf(s)) == articulation(initialOf(first));
            if (s.letters == first.letters) {
                // 蔡采薇, 程成: the surname said twice reads like a stutter.
                v.unfit = true;
                problem([&] { return QStringLiteral("姓与") + quoted(text(0)) + QStringLiteral("同音，连读像口吃"); });
            } else if (syllablesAlike(s, first) || (sameFinal && samePlace)) {
                // 程晟 (chéng shèng): one rhyme and the tongue in one place blur the two syllables.
                v.points -= kBoundaryAlikePenalty;
                problem([&] { return QStringLiteral("姓与") + quoted(text(0)) + QStringLiteral("读音相近，连读拗口"); });
            } else {
                if (!initialOf(s).isEmpty() && initialOf(s) == initialOf(first)) {
                    v.points -= kSharedInitialPenalty;
                    problem([&] { return QStringLiteral("姓与名首字声母相同，连读绕口"); });
                } else if (samePlace) {
                    v.points -= kNearInitialPenalty;  // 周子, 林乐: the tongue stays in one place
                }
                if (sameFinal) {
                    v.points -= kSharedFinalPenalty;
                    problem([&] { return QStringLiteral("姓与名首字韵母相同，读来重叠"); });
                }
            }
            // A given name that starts on another tone than the surname, better still turning from
            // 平 to 仄 or back, reads with a lilt; the pattern so depends on the surname's own tone.
            if (s.tone != 5 && first.tone != 5 && s.tone != first.tone)
                v.points += s.level() != first.level() ? kToneTurnBonus : kToneTurnBonus / 2;
            else if (s.tone == first.tone)
                v.points -= kToneTurnBonus;
            // The surname and the first character read as one word: an everyday one (周末, 王国)
            // makes the name sound like it, a word of verse (林泉) lends it an image.
            if (const PairEvidence* w = table_->find(surnameCodePoint_, cps[0])) {
                if (w->phrases > 0 || w->verses > 0) {
                    v.points += kSurnameVerseBonus;
                } else if (w->words > 0) {
                    v.points -= kSurnameWordPenalty;
                    problem([&] { return QStringLiteral("姓与名首字连读成词语") + quoted(quality_->surname().right(1) + text(0)); });
                }
            }
            if (s.tone == 3 && first.tone == 3) {
                v.points -= kThirdTonesPenalty;
                problem([&] { return QStringLiteral("姓与名首字都读上声，连读时要变调"); });
            }
        }
    }
    // The fresh character lifts a name whose last tone leaves the surname's; one that echoes it
    // (周沐萱 zhōu…xuān) keeps its plain rank, so each surname leads with names of its own tones.
    bool echoes = false;
    v.surnameFit = v.points - beforeSurname;
    if (n != 2) {
        if (fresh) v.points += kFreshBonus;
        v.known = !faulted;  // a single character: no pair to vouch for
        return v;
    }

    // The two characters of the given name.
    const char32_t a = cps[0], b = cps[1];
    const bool doubled = a == b;
    const PinyinSyllable second = reading(1);
    const int beforeTones = v.points;
    if (!surnameReadings_.empty() && !second.letters.isEmpty()) {
        const PinyinSyllable& s = surnameReadings_.back();
        if (!s.letters.isEmpty() && !first.letters.isEmpty()) {
            const bool tones = s.tone != 5 && first.tone != 5 && second.tone != 5;
            if (tones && s.tone != first.tone && s.tone != second.tone && first.tone != second.tone)
                v.points += kThreeTonesBonus;
            else if (tones && s.tone == second.tone && s.tone != first.tone) {
                v.points -= kSurnameToneEchoPenalty;
                echoes = true;
            }
            // The surname's sound again at the end (林…琳, 周…洲): the name closes where it began;
            // its very syllable (元奕渊, yuán … yuān) reads as a refrain, which list readers refused.
            if (s.letters == second.letters) {
                v.points -= kBoundaryAlikePenalty;
                problem([&] { return QStringLiteral("名末字") + quoted(text(1)) + QStringLiteral("与姓同音，读来重复"); });
            } else if (syllablesAlike(s, second) || (finalOf(s) == finalOf(second) && s.letters.size() > 1)) {
                v.points -= kSurnameRhymePenalty;
                problem([&] { return QStringLiteral("名末字与姓押韵，读来重叠"); });
            }
        }
    }
    v.surnameFit += v.points - beforeTones;
    if (fresh && !echoes) v.points += kFreshBonus;
    if (!doubled && syllablesAlike(first, second)) {
        v.unfit = true;
        problem([&] { return quoted(text(0)) + quoted(text(1)) + QStringLiteral("读音相近，叫起来分不清"); });
    }
    if (const QString famous = table_->avoidedPair(a, b); !famous.isEmpty()) {
        v.unfit = true;
        problem([&] { return quoted(text(0) + text(1)) + famous; });
    }
    const PairEvidence* e = table_->find(a, b);
    const bool attested = e && PairTable::weight(*e) > 0;
    // A phrase or verse that joins the two (芳菲, 琳琅, 潇湘) makes the shared radical its own.
    const bool joinedByText = attested && (e->phrases > 0 || e->verses > 0);
    if (!doubled && !joinedByText && f[0] && f[1] && f[0]->radical > 0 && f[0]->radical == f[1]->radical) {
        v.points -= kSharedRadicalPenalty;
        problem([&] { return quoted(text(0)) + quoted(text(1)) + QStringLiteral("部首相同，字面堆砌"); });
    }
    if (attested) {
        const double pmi = table_->association(a, b);
        const int association = std::clamp(int(std::lround(1.5 * pmi)), -2, 6);
        // A name of recent years is surely a name, but one that many children already bear: it
        // counts as a pair that goes together and loses what its commonness costs.
        // The more lists of recent years hold it, the more children already bear it (浩轩).
        if (e->recent > 0)
            v.points += std::min(association, 3) - kCommonNamePenalty - 2 * std::min<int>(e->recent - 1, 2);
        // The dictionary's people are mostly of earlier generations: their names show a pair is a
        // name, not that it is one parents choose today.
        else if (e->names > 0) v.points += std::min(association, 3) + 1 + std::min<int>(e->names, 2);
        // A word no one bears as a name (健硕, 跃升) is said together, not chosen as a name.
        else v.points += std::min(association, kWordOnlyCeiling);
        // A pair of an idiom or of verses carries an image; a plain word few people bear (海洋, 静音)
        // sounds like the word. An idiom of our list quotes the pair as one of its words (粲然可观);
        // the dictionaries' other set phrases split into pairs that are no unit (千紫万红 → 千紫), and
        // one line of verse may join two characters by its wording only (不可凌): neither vouches alone.
        const bool named = e->names > 0 || e->recent > 0;
        const QString source = table_->sourceText(*e);
        const bool idiom = e->phrases > 0 && !source.isEmpty() && source.size() <= 4;
        const bool literary = idiom || e->verses >= 2 || (e->verses > 0 && (named || e->words > 0));
        if (literary) v.points += kLiteraryBonus + (named ? kNamedLiteraryBonus : 0);
        else if (e->phrases == 0 && e->verses == 0 && e->words > 0 && e->recent == 0 && e->names <= 2) {
            v.points -= kPlainWordPenalty;
            problem([&] { return quoted(text(0) + text(1)) + QStringLiteral("是普通词语，用作名字显得平常"); });
        }
        const bool vouched = e->recent > 0 || e->names >= 2 || literary || (named && e->words > 0);
        if (vouched) v.points += kKnownPairBonus;
        else v.points += placePoints(*table_, a, b);
        // A name of the recent top lists is known to every parent, and borne by many children already.
        v.known = vouched && !faulted && e->recent < 2;
    } else {
        const double cls = table_->classAssociation(a, b);
        v.points += std::clamp(int(std::lround(2 * cls)), -4, 2) - kUnattestedPenalty + placePoints(*table_, a, b);
        if (!doubled && f[0] && f[1] && !f[0]->gloss.isEmpty() && sameMeaning(*f[0], *f[1])) {
            v.points -= kSameMeaningPenalty;
            problem([&] { return quoted(text(0)) + quoted(text(1)) + QStringLiteral("意思相同，名字显得重复"); });
        } else if (!doubled && cls < -1.0) {
            v.points -= kClashPenalty;
            problem([&] { return quoted(text(0)) + quoted(text(1)) + QStringLiteral("意思不相连属，合在一起不成意境"); });
        }
    }
    if (!withText || v.unfit) return v;

    // Why the two go together: the phrase or verse that joins them, real names, or their meanings.
    const QString pair = text(0) + text(1);
    QString meaning;
    if (f[0] && f[1] && !f[0]->gloss.isEmpty() && !f[1]->gloss.isEmpty())
        meaning = doubled ? firstClause(f[0]->gloss) : firstClause(f[0]->gloss) + u'，' + firstClause(f[1]->gloss);
    const QString source = attested ? table_->sourceText(*e) : QString();
    if (!source.isEmpty() && e->phrases > 0 && source.size() <= 4)
        v.why = pair + QStringLiteral("：出自") + quoted(source);
    else if (!source.isEmpty())
        v.why = pair + QStringLiteral("：取自诗句") + quoted(source);
    else if (attested && e->recent > 0)
        v.why = pair + QStringLiteral("：近年常用的名字搭配");
    else if (attested && e->names > 0)
        v.why = pair + QStringLiteral("：见于真实人名");
    else if (attested && e->words > 0)
        v.why = pair + QStringLiteral("：本是词语");
    else if (f[0] && f[1] && table_->classAssociation(a, b) > 0.3 && !f[0]->meaningClass.isEmpty())
        v.why = pair + (f[0]->meaningClass == f[1]->meaningClass
                            ? QStringLiteral("：两字同取") + f[0]->meaningClass + QStringLiteral("之义")
                            : QStringLiteral("：一取") + f[0]->meaningClass + QStringLiteral("，一取") +
                                  f[1]->meaningClass + QStringLiteral("，意思相合"));
    if (!v.why.isEmpty() && !meaning.isEmpty()) v.why += u'，' + meaning;
    if (!v.why.isEmpty()) v.why += u'。';
    return v;
}

QString pairFindingLine(const PairVerdict& verdict)
{
    if (!verdict.problems.isEmpty()) return QStringLiteral("搭配：") + verdict.problems.join(QStringLiteral("；")) + u'。';
    return QStringLiteral("搭配：") + (verdict.why.isEmpty() ? QStringLiteral("两字读音分明，与姓连读顺口。") : verdict.why);
}
