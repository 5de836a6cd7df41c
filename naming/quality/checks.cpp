// The rules of the 音形义 judgement and their sentences. One pass serves both the fast assessment
// of a search (no text at all) and the full judgement of a report (every sentence).
//
// Score = 69 + bonus − penalties, kept within 0 … 100. The bonus (at most 31) rewards what makes a
// name easy to live with and of its time: characters common in given names (8), characters in
// the places they hold in the popular names of recent years (9), characters that suit the child's sex (4), given-name
// characters with a meaning class (4) and a mix of 平 and 仄 ending on a level tone (6). The
// penalties are listed with their rules below; the three that make a name unfit to recommend (a
// 谐音, a rare character, a character not to choose) weigh so much that such a name never ranks
// near a clean one.
#include "judge.h"
#include "judge_internal.h"
#include "passport.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kBase = 69;
constexpr int kIllSoundPenalty = 40;
constexpr int kRarePenalty = 30;
constexpr int kSurnameRepeatedPenalty = 30;
constexpr int kMarkedPenalty = 25;
constexpr int kOtherSexPenalty = 12;
constexpr int kEverydayWordPenalty = 25;
constexpr int kEverydaySoundPenalty = 3;
constexpr int kOutOfPlacePenalty = 6;
constexpr int kMartialGirlPenalty = 6;
constexpr int kNeutralEndingPenalty = 4;
constexpr int kManyStrokes = 20;  // simplified strokes from which a character is hard for a child
// The count in everyday use (python3-jieba) from which a dictionary word of two syllables comes to
// mind in any name: below it a word is rare enough that 付文 stays 付文 and no 讣文.
constexpr int kHeardEveryDay = 100;
// Characters up to this rank of use in names (px) make a given name sound like a name.
constexpr int kNameLikeRank = 1000;

// Names of the tones as the report says them.
QString toneName(int tone)
{
    static const std::array<QString, 6> kNames = {QString(), QStringLiteral("阴平"), QStringLiteral("阳平"),
                                                  QStringLiteral("上声"), QStringLiteral("去声"),
                                                  QStringLiteral("轻声")};
    return tone >= 1 && tone <= 5 ? kNames[size_t(tone)] : QString();
}

// Points (0 … 8) for how often given names use a character; px ranks them, 1 the most common.
int commonnessPoints(int px)
{
    constexpr int kRanked = 1500;  // from this rank on a character earns nothing
    if (px <= 0 || px >= kRanked) return 0;
    return 8 * (kRanked - px) / kRanked;
}

QString markSentence(const QString& ch, const QString& mark)
{
    if (mark == QStringLiteral("姓氏")) return quoted(ch) + QStringLiteral("多作姓氏，不宜入名");
    if (mark == QStringLiteral("数字")) return quoted(ch) + QStringLiteral("是数字，入名平淡");
    if (mark == QStringLiteral("平淡")) return quoted(ch) + QStringLiteral("字义平淡，少有人用来起名");
    if (mark == QStringLiteral("怪异")) return quoted(ch) + QStringLiteral("用在名字里显得怪异");
    if (mark == QStringLiteral("生僻")) return quoted(ch) + QStringLiteral("生僻难认，不宜入名");
    return quoted(ch) + QStringLiteral("不宜入名");
}

}  // namespace


int QualityJudge::evaluate(QStringView givenText, unsigned& flags, Notes* notes) const
{
    static const CharFacts kUnknown = [] {
        CharFacts c;
        c.common = false;
        return c;
    }();
    flags = 0;
    constexpr int kMaxChars = 8;
    std::array<const CharFacts*, kMaxChars> f{};
    std::array<char32_t, kMaxChars> cps{};
    int n = 0;
    for (size_t k = 0; k < surnameFacts_.size() && n < 4; ++k) {
        f[size_t(n)] = surnameFacts_[k];
        cps[size_t(n)] = surnameCodePoints_[k];
        ++n;
    }
    const int surnameCount = n;
    for (qsizetype i = 0; i < givenText.size() && n < kMaxChars; ++i) {
        char32_t cp = givenText[i].unicode();
        if (givenText[i].isHighSurrogate() && i + 1 < givenText.size()) {
            cp = QChar::surrogateToUcs4(givenText[i], givenText[i + 1]);
            ++i;
        }
        const CharFacts* c = facts(cp);
        f[size_t(n)] = c ? c : &kUnknown;
        cps[size_t(n)] = cp;
        ++n;
    }
    const int givenCount = n - surnameCount;
    if (givenCount == 0 || surnameCount == 0) return 0;
    const auto text = [&](int i) { return QString::fromUcs4(&cps[size_t(i)], 1); };
    const auto span = [&](int from, int count) {
        QString s;
        for (int i = from; i < from + count; ++i) s += text(i);
        return s;
    };
    int penalty = 0, bonus = 0;

    // 谐音: every window of two to four characters that reaches into the given name, every
    // combination of the readings of its characters. Two syllables must agree in tone too; from
    // three on the letters alone make the likeness.
    {
        int foundWord = -1, foundAt = 0, foundLength = 0;
        bool foundToned = false;
        for (int length = std::min(4, n); length >= 2 && foundWord < 0; --length) {
            for (int at = 0; at + length <= n; ++at) {
                if (at + length <= surnameCount) continue;  // the compound surname itself
                bool readable = true;
                for (int k = at; k < at + length; ++k) readable = readable && !f[size_t(k)]->readings.empty();
                if (!readable) continue;
                // Most windows start no word at all: their first two syllables tell at once.
                bool starts = false;
                for (quint16 a : f[size_t(at)]->syllableIds)
                    for (quint16 b : f[size_t(at + 1)]->syllableIds) starts = starts || lists_->startsWord(a, b);
                if (!starts) continue;
                std::array<int, 4> choice{};
                for (int combos = 0; combos < 256; ++combos) {
                    std::array<quint16, 4> toneless{}, toned{};
                    for (int k = 0; k < length; ++k) {
                        const CharFacts& c = *f[size_t(at + k)];
                        const size_t r = size_t(choice[size_t(k)]);
                        toneless[size_t(k)] = c.syllableIds[r];
                        toned[size_t(k)] = quint16(c.syllableIds[r] * 8 + c.readings[r].tone);
                    }
                    quint64 key = 0, plain = 0;
                    for (int k = 0; k < length; ++k) {
                        key |= quint64(toned[size_t(k)]) << (16 * k);
                        plain |= quint64(toneless[size_t(k)]) << (16 * k);
                    }
                    if (auto it = lists_->toned.constFind(key); it != lists_->toned.constEnd()) {
                        foundWord = *it / 2, foundAt = at, foundLength = length, foundToned = *it % 2 == 1;
                        if (foundToned) break;
                    }
                    if (length >= 3 && foundWord < 0)
                        if (auto it = lists_->toneless.constFind(plain); it != lists_->toneless.constEnd())
                            foundWord = *it, foundAt = at, foundLength = length;
                    // the next combination of readings
                    int k = length - 1;
                    while (k >= 0 && ++choice[size_t(k)] == int(f[size_t(at + k)]->readings.size())) choice[size_t(k--)] = 0;
                    if (k < 0) break;
                }
                if (foundWord >= 0) break;
            }
        }
        // A dictionary word: the everyday readings at their own tones, three syllables before two.
        // A listener hears a given name that has a sense of its own as itself (承志 is no 惩治, 玉洁
        // no 郁结). A rare word of two syllables (used less than kHeardEveryDay) comes to mind only
        // inside a given name that sounds like no name at all: not across the surname (付文 is no
        // 讣文), and not in two characters that names commonly use (心涵 is no 心寒, 梦仪 no 梦遗).
        // Three syllables over the whole name are heard whatever their use (余伟文, 鱼尾纹).
        const auto givenHasSense = [&] {
            const quint64 key = nameKey(givenText);
            return lists_->ownSense.contains(key) || lists_->popular.contains(key);
        };
        const auto givenSoundsLikeAName = [&] {
            for (int i = surnameCount; i < n; ++i)
                if (f[size_t(i)]->px <= 0 || f[size_t(i)]->px > kNameLikeRank) return false;
            return true;
        };
        for (int length = std::min(3, n); length >= 2 && foundWord < 0; --length)
            for (int at = 0; at + length <= n; ++at) {
                if (at + length <= surnameCount) continue;
                const bool acrossSurname = at < surnameCount;
                std::array<quint16, 4> key{};
                bool readable = true;
                for (int k = 0; k < length && readable; ++k) {
                    const CharFacts& c = *f[size_t(at + k)];
                    readable = !c.readings.empty();
                    if (!readable) break;
                    const size_t r = at + k < surnameCount ? 0 : size_t(c.nameReading);
                    key[size_t(k)] = tonedPart(c.syllableIds[r], c.readings[r].tone);
                }
                if (!readable) continue;
                if (auto it = lists_->heardToned.constFind(packed(key, length)); it != lists_->heardToned.constEnd()) {
                    const IllWord& w = lists_->words[size_t(*it / 2)];
                    if (length == 2 && w.frequency < kHeardEveryDay && (acrossSurname || givenSoundsLikeAName())) continue;
                    if (!acrossSurname && length == givenCount && givenHasSense()) continue;
                    foundWord = *it / 2, foundAt = at, foundLength = length, foundToned = *it % 2 == 1;
                    break;
                }
            }
        // A near sound: the common readings one tone away from a serious word (秦守 qín shǒu, 禽兽
        // qín shòu). Only two syllables need it; from three on the letters alone already match.
        for (int at = 0; at + 2 <= n && foundWord < 0; ++at) {
            if (at + 2 <= surnameCount) continue;
            const CharFacts& a = *f[size_t(at)];
            const CharFacts& b = *f[size_t(at + 1)];
            if (a.readings.empty() || b.readings.empty()) continue;
            const size_t ra = at < surnameCount ? 0 : size_t(a.nameReading), rb = size_t(b.nameReading);
            const std::array<quint16, 4> key = {tonedPart(a.syllableIds[ra], a.readings[ra].tone),
                                                tonedPart(b.syllableIds[rb], b.readings[rb].tone), 0, 0};
            if (auto it = lists_->nearToned.constFind(packed(key, 2)); it != lists_->nearToned.constEnd())
                foundWord = *it, foundAt = at, foundLength = 2, foundToned = false;
        }
        if (foundWord >= 0) {
            flags |= kSoundsIll;
            penalty += kIllSoundPenalty;
            if (notes) {
                const IllWord& w = lists_->words[size_t(foundWord)];
                notes->warn(QualityCheck::Homophone,
                            span(foundAt, foundLength) + (foundToned ? QStringLiteral(" 音同 ") : QStringLiteral(" 音近 ")) + w.word +
                                (w.reason.isEmpty() ? QString() : QStringLiteral("（") + w.reason + QStringLiteral("）")) +
                                QStringLiteral("，容易被人取笑"));
            }
        }
        // A given name that reads exactly as an everyday word (沫然 = 漠然) sounds like that word.
        if (givenCount == 2 && foundWord < 0) {
            const CharFacts& a = *f[size_t(surnameCount)];
            const CharFacts& b = *f[size_t(surnameCount + 1)];
            if (!a.readings.empty() && !b.readings.empty()) {
                const size_t ra = size_t(a.nameReading), rb = size_t(b.nameReading);
                const std::array<quint16, 4> key = {tonedPart(a.syllableIds[ra], a.readings[ra].tone),
                                                    tonedPart(b.syllableIds[rb], b.readings[rb].tone), 0, 0};
                const auto it = lists_->everydaySounds.constFind(packed(key, 2));
                if (it != lists_->everydaySounds.constEnd() && it->first != givenText) {
                    penalty += it->second ? kEverydayWordPenalty : kEverydaySoundPenalty;
                    if (it->second) flags |= kEverydayWord;
                    if (notes)
                        notes->warn(QualityCheck::Homophone,
                                    QStringLiteral("名字音同") + quoted(it->first) +
                                        (it->second ? QStringLiteral("，词义消沉，不宜作名") : QStringLiteral("，听来像日常词语")));
                }
            }
        }
        if (notes) notes->pass(QualityCheck::Homophone, QStringLiteral("未发现不雅的谐音"));
    }

    // 声调
    {
        std::array<const PinyinSyllable*, kMaxChars> tones{};
        bool readable = true;
        for (int i = 0; i < n; ++i) {
            tones[size_t(i)] = &toneReading(*f[size_t(i)], i);
            readable = readable && !tones[size_t(i)]->letters.isEmpty();
        }
        const auto t = [&](size_t i) -> const PinyinSyllable& { return *tones[i]; };
        if (!readable) {
            if (notes) notes->pass(QualityCheck::Tone, QStringLiteral("有字读音不详，未判断声调"));
        } else {
            bool allSame = t(0).tone != 5, hasLevel = false, hasOblique = false;
            for (int i = 0; i < n; ++i) {
                allSame = allSame && t(size_t(i)).tone == t(0).tone;
                hasLevel = hasLevel || t(size_t(i)).level();
                hasOblique = hasOblique || t(size_t(i)).oblique();
            }
            const PinyinSyllable& last = t(size_t(n - 1));
            if (allSame) {
                penalty += n >= 3 ? 8 : 5;
                if (notes)
                    notes->warn(QualityCheck::Tone, QStringLiteral("全名%1个字都读%2，声调单一，读来平板")
                                                        .arg(n).arg(toneName(t(0).tone)));
            } else if (n >= 3 && !(hasLevel && hasOblique)) {
                penalty += 4;
                if (notes)
                    notes->warn(QualityCheck::Tone, hasLevel ? QStringLiteral("全名都是平声，缺少起伏")
                                                             : QStringLiteral("全名都是仄声，读来费力"));
            }
            if (last.tone == 5) {
                penalty += 6;
                if (notes) notes->warn(QualityCheck::Tone, QStringLiteral("末字读轻声，名字收尾不清"));
            } else if (last.tone == 3 && t(size_t(n - 2)).tone == 3) {
                penalty += 5;
                if (notes) notes->warn(QualityCheck::Tone, QStringLiteral("末两字都是上声，连读时前一字要变调，不易读清"));
            } else if (last.tone == 3) {
                penalty += 2;  // a falling-rising ending carries less far than a level one
            }
            // The surname's sound again: the same syllable, or every character on one initial or final.
            const PinyinSyllable& s = t(size_t(surnameCount - 1));
            bool sameSyllable = false;
            for (int i = surnameCount; i < n; ++i)
                if (t(size_t(i)).letters == s.letters && cps[size_t(i)] != cps[size_t(surnameCount - 1)]) sameSyllable = true;
            if (sameSyllable) {
                penalty += 8;
                if (notes) notes->warn(QualityCheck::Tone, QStringLiteral("名字与姓同音，读来重复"));
            }
            if (n >= 3) {
                const int il = s.initialLength();
                const QStringView initial = QStringView(s.letters).left(il), final = QStringView(s.letters).mid(il);
                bool sameInitial = il > 0, sameFinal = true;
                for (int i = 0; i < n; ++i) {
                    const PinyinSyllable& x = t(size_t(i));
                    const int xl = x.initialLength();
                    sameInitial = sameInitial && QStringView(x.letters).left(xl) == initial;
                    sameFinal = sameFinal && QStringView(x.letters).mid(xl) == final;
                }
                if (sameInitial) {
                    penalty += 6;
                    if (notes) notes->warn(QualityCheck::Tone, QStringLiteral("各字声母都是%1，读来拗口").arg(initial));
                }
                if (sameFinal) {
                    penalty += 6;
                    if (notes) notes->warn(QualityCheck::Tone, QStringLiteral("各字韵母都是%1，读来拗口").arg(final));
                }
            }
            if (hasLevel && hasOblique) bonus += last.level() ? 6 : last.tone == 4 ? 4 : 1;
            if (notes) {
                QStringList names, entering;
                bool alternates = n >= 2;
                QString classical;
                for (int i = 0; i < n; ++i) {
                    const PinyinSyllable& x = t(size_t(i));
                    names << toneName(x.tone);
                    if (i > 0) alternates = alternates && x.level() != t(size_t(i - 1)).level() && x.tone != 5 && t(size_t(i - 1)).tone != 5;
                    // A character of the old entering tone reads level in Mandarin but counts as oblique
                    // in classical verse (德 杰 国): Cantonese still ends it in p, t or k.
                    const bool oldEntering = f[size_t(i)]->entering && x.level();
                    if (oldEntering) entering << quoted(text(i));
                    classical += x.oblique() || oldEntering ? u'仄' : u'平';
                }
                QString sentence = QStringLiteral("声调依次为") + names.join(u'、');
                if (alternates) sentence += QStringLiteral("，平仄相间，读来有起伏");
                else if (hasLevel && hasOblique) sentence += QStringLiteral("，平仄兼有，读来有起伏");
                if (!entering.isEmpty())
                    sentence += QStringLiteral("；") + entering.join(QString()) +
                                QStringLiteral("古为入声，按旧时平仄算作仄声，全名平仄为") + classical;
                notes->pass(QualityCheck::Tone, sentence);
            }
        }
    }

    // 字形
    {
        int strokes = 0;
        bool manyStrokes = false;
        for (int i = surnameCount; i < n; ++i) {
            const CharFacts& c = *f[size_t(i)];
            strokes += c.strokes;
            if (!c.known || !c.common) {
                flags |= kRareCharacter;
                penalty += kRarePenalty;
                if (notes)
                    notes->warn(QualityCheck::Form, quoted(text(i)) + (c.known ? QStringLiteral("是生僻字，不易读写")
                                                                                : QStringLiteral("不在字库之中，难以读写")));
            }
            if (c.strokes >= kManyStrokes) {
                manyStrokes = true;
                penalty += 4;
                if (notes)
                    notes->warn(QualityCheck::Form, quoted(text(i)) + QStringLiteral("有%1画，孩子书写吃力").arg(c.strokes));
            }
            for (int k = 0; k < surnameCount; ++k)
                if (cps[size_t(k)] == cps[size_t(i)]) {
                    flags |= kUnsuitableCharacter;
                    penalty += kSurnameRepeatedPenalty;
                    if (notes) notes->warn(QualityCheck::Form, QStringLiteral("名中又用了姓字") + quoted(text(i)));
                }
        }
        if (!manyStrokes && givenCount >= 2 && strokes >= 36) {
            penalty += 3;
            if (notes) notes->warn(QualityCheck::Form, QStringLiteral("名字共%1画，书写繁难").arg(strokes));
        }
        bool oneRadical = f[0]->radical > 0;
        for (int i = 1; i < n; ++i) oneRadical = oneRadical && f[size_t(i)]->radical == f[0]->radical;
        if (oneRadical) {
            penalty += n >= 3 ? 6 : 3;
            if (notes) notes->warn(QualityCheck::Form, QStringLiteral("各字同属一个部首，字形单调"));
        }
        if (notes) notes->pass(QualityCheck::Form, QStringLiteral("用字常见易写，笔画适中，字形有变化"));
    }

    const auto known = lists_->popular.constFind(nameKey(givenText));

    // 字义
    {
        int points = 0;
        QStringList good;
        for (int i = surnameCount; i < n; ++i) {
            const CharFacts& c = *f[size_t(i)];
            if (!c.mark.isEmpty()) {
                flags |= kUnsuitableCharacter;
                penalty += kMarkedPenalty;
                if (notes) notes->warn(QualityCheck::Meaning, markSentence(text(i), c.mark));
            } else if (c.meaningClass == QStringLiteral("其他")) {
                penalty += 3;
                if (notes) good << quoted(text(i)) + QStringLiteral("字义平常");
            } else if (!c.meaningClass.isEmpty()) {
                points += 4;
                if (notes) good << quoted(text(i)) + QStringLiteral("取") + c.meaningClass + QStringLiteral("之义");
            } else if (notes) {
                good << quoted(text(i)) + QStringLiteral("暂无释义");
            }
        }
        bonus += points / givenCount;
        // An everyday word as a whole name (一家, 语文) sounds ordinary, unless parents choose it
        // as a name: the popular names of either sex are names whatever a dictionary says.
        if (givenCount >= 2 && known != lists_->popular.constEnd() && known->everyday) {
            flags |= kEverydayWord;
            penalty += kEverydayWordPenalty;
            if (notes)
                notes->warn(QualityCheck::Meaning, QStringLiteral("名字“") + givenText.toString() +
                                                       QStringLiteral("”是日常词语，用作名字显得平常"));
        }
        // A character that given names mostly hold in the other place reads stiffly where it
        // stands (藻妍, 语天): the pair does not sound like a name.
        if (givenCount == 2) {
            const CharFacts& a = *f[size_t(surnameCount)];
            const CharFacts& b = *f[size_t(surnameCount + 1)];
            if (a.rarelyFirst) {
                penalty += kOutOfPlacePenalty;
                if (notes)
                    notes->warn(QualityCheck::Meaning, quoted(text(surnameCount)) +
                                                           QStringLiteral("多作名字的末字，放在首位读来生硬"));
            }
            if (b.rarelySecond) {
                penalty += kOutOfPlacePenalty;
                if (notes)
                    notes->warn(QualityCheck::Meaning, quoted(text(surnameCount + 1)) +
                                                           QStringLiteral("多作名字的首字，放在末位读来生硬"));
            }
        }
        if (notes) notes->pass(QualityCheck::Meaning, good.join(u'，'));
    }

    // 重名
    {
        int points = 0;
        for (int i = surnameCount; i < n; ++i) points += commonnessPoints(f[size_t(i)]->px);
        bonus += points / givenCount;
        // In fashion: the character stands in that place in popular names of the child's sex
        // (3 points a name, at most 9), or at least in the other place (1).
        int fashion = 0;
        for (int i = surnameCount; i < n; ++i) {
            const CharFacts& c = *f[size_t(i)];
            const size_t place = i == n - 1 ? 1 : 0;
            std::array<int, 2> uses = !sex_ ? std::array<int, 2>{c.inBoysNames[0] + c.inGirlsNames[0],
                                                                 c.inBoysNames[1] + c.inGirlsNames[1]}
                                      : *sex_ == ChildSex::Boy ? c.inBoysNames : c.inGirlsNames;
            fashion += uses[place] > 0 ? 3 * std::min(uses[place], 3) : uses[1 - place] > 0 ? 1 : 0;
        }
        bonus += fashion / givenCount;
        int dated = 0;
        for (int i = surnameCount; i < n; ++i)
            if (f[size_t(i)]->dated) {
                dated += 6;
                if (notes) notes->warn(QualityCheck::Popularity, quoted(text(i)) + QStringLiteral("多见于上一代人的名字，显得老派"));
            }
        penalty += dated / givenCount;
        const auto it = known;
        const bool listed = it != lists_->popular.constEnd() && (it->boys || it->girls) &&
                            (!sex_ || (*sex_ == ChildSex::Boy ? it->boys : it->girls));
        if (listed) {
            penalty += 6;
            if (notes) {
                const QString who = it->boys && !it->girls ? QStringLiteral("男孩") : it->girls && !it->boys ? QStringLiteral("女孩") : QString();
                notes->warn(QualityCheck::Popularity,
                            it->year > 0 && it->rank > 0
                                ? quoted(givenText.toString()) + QStringLiteral("在%1年新生儿%2名字中排第%3位，重名多")
                                                                     .arg(it->year).arg(who).arg(it->rank)
                                : quoted(givenText.toString()) + QStringLiteral("是近年最常见的%1名字之一，重名多").arg(who));
            }
        } else if (givenCount >= 2) {
            bool allTop = true;
            for (int i = surnameCount; i < n; ++i) allTop = allTop && f[size_t(i)]->px > 0 && f[size_t(i)]->px <= 30;
            if (allTop) {
                penalty += 2;
                if (notes) notes->warn(QualityCheck::Popularity, QStringLiteral("两字都是起名最常用的字，重名可能较多"));
            }
        }
        if (notes) notes->pass(QualityCheck::Popularity, QStringLiteral("不在近年最常见的名字之列，重名较少"));
    }

    // 性别: a character of the child's own sex earns the full 4, one for either sex 1.
    if (!sex_) {
        bonus += 4;
        if (notes) notes->pass(QualityCheck::Sex, QStringLiteral("未指定性别，不作判断"));
    } else {
        const bool boy = *sex_ == ChildSex::Boy;
        const QString own = boy ? QStringLiteral("男") : QStringLiteral("女");
        int points = 0;
        for (int i = surnameCount; i < n; ++i) {
            const CharFacts& c = *f[size_t(i)];
            points += c.sexClass == own ? 4 : (boy ? c.forBoys : c.forGirls) ? 1 : 0;
        }
        bonus += points / givenCount;
        for (int i = surnameCount; i < n; ++i) {
            const CharFacts& c = *f[size_t(i)];
            // A character of strength (擎 戟) may be marked for either sex yet sits oddly in a girl's name.
            if (!boy && c.martial) {
                penalty += kMartialGirlPenalty;
                if (notes) notes->warn(QualityCheck::Sex, quoted(text(i)) + QStringLiteral("字义刚武，少用于女孩名"));
            }
            if (!c.known || c.sexClass == QStringLiteral("0")) continue;
            if (boy ? c.forBoys : c.forGirls) continue;
            penalty += kOtherSexPenalty;
            if (notes) notes->warn(QualityCheck::Sex, quoted(text(i)) + (boy ? QStringLiteral("多用于女孩名")
                                                                             : QStringLiteral("多用于男孩名")));
        }
        // The last character carries most of a name's air: one for either sex that no popular name
        // of the child's sex ends on (方 知 一 for a girl) makes the name sound neither.
        if (givenCount >= 2) {
            const CharFacts& last = *f[size_t(n - 1)];
            const bool suits = boy ? last.forBoys : last.forGirls;
            const int endings = boy ? last.inBoysNames[1] : last.inGirlsNames[1];
            if (last.known && suits && last.sexClass != own && endings == 0) {
                penalty += kNeutralEndingPenalty;
                if (notes)
                    notes->warn(QualityCheck::Sex, quoted(text(n - 1)) + (boy ? QStringLiteral("少作男孩名的末字")
                                                                              : QStringLiteral("少作女孩名的末字")));
            }
        }
        if (notes) notes->pass(QualityCheck::Sex, boy ? QStringLiteral("用字与男孩相合") : QStringLiteral("用字与女孩相合"));
    }

    // The ears beyond Mandarin: Cantonese, the passport spelling in English, the initials.
    penalty += cantoneseEar(f.data(), n, surnameCount, flags, notes);
    penalty += englishEar(f.data(), n, surnameCount, flags, notes);
    penalty += initialsEar(f.data(), n, surnameCount, flags, notes);

    return std::clamp(kBase + bonus - penalty, 0, 100);
}

QualityJudgement QualityJudge::judge(QStringView given) const
{
    QualityJudgement j;
    Notes notes;
    j.score = evaluate(given, j.flags, &notes);
    for (int c = 0; c < kQualityCheckCount; ++c) {
        const QStringList& w = notes.warnings[size_t(c)];
        j.findings << QualityFinding{QualityCheck(c), w.isEmpty(),
                                     (w.isEmpty() ? notes.good[size_t(c)] : w.join(QStringLiteral("；"))) + u'。'};
    }
    const QString all = surname_ + given.toString();
    int i = 0;
    QStringList surnameSpelling, givenSpelling, cantonese;
    for (char32_t cp : all.toUcs4()) {
        const bool inSurname = i < int(surnameFacts_.size());
        const CharFacts* c = inSurname ? surnameFacts_[size_t(i)] : facts(cp);
        (inSurname ? surnameSpelling : givenSpelling) << (c ? c->passportSyllable : QString());
        cantonese << (c && !c->jyutping.isEmpty() ? c->jyutping : QStringLiteral("?"));
        CharacterNote note;
        note.character = QString::fromUcs4(&cp, 1);
        if (c) {
            const PinyinSyllable& reading = toneReading(*c, i);
            note.pinyin = reading.letters.isEmpty() ? QString() : markedText(reading);
            note.gloss = c->gloss;
        }
        j.characters << note;
        ++i;
    }
    j.passport = passportSpelling(surnameSpelling, givenSpelling);
    j.jyutping = cantonese.join(u' ');
    return j;
}
