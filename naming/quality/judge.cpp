#include "judge.h"

#include "data/knowledge_file_cache.h"
#include "data/query.h"
#include "data/surname_readings.h"
#include "naming/quality/judge_internal.h"
#include "naming/quality/passport.h"

#include <mutex>

#include <algorithm>
#include <array>

namespace {

struct GivenNameReading {
    char16_t character;
    const char* reading;
};

const QString kCharSelect = QStringLiteral(
    "select w.zi, w.pinyin, w.xb, w.nan, w.nv, w.px, l.level, l.common, l.strokes, l.radical, "
    "g.gloss, g.meaning_class, g.mark, l.dated, p.first, p.second, j.jyutping from word w "
    "left join char_level l on l.zi = w.zi left join char_gloss g on g.zi = w.zi "
    "left join name_place p on p.zi = w.zi left join char_jyutping j on j.zi = w.zi where ");

// Characters whose reading in a given name is not the dictionary's first reading: 朝阳 is zhāo yáng,
// 长青 cháng qīng, 有为 yǒu wéi. Only the tones use it; 谐音 tries every reading anyway.
// 鹄 is hú, the swan of 鸿鹄, in a name, though the dictionaries list gǔ (a target) first.
constexpr std::array<GivenNameReading, 9> kGivenNameReadings = {{
    {u'朝', "zhao1"}, {u'长', "chang2"}, {u'为', "wei2"}, {u'晟', "sheng4"}, {u'都', "du1"},
    {u'泊', "bo2"},   {u'莞', "wan3"},   {u'少', "shao4"}, {u'鹄', "hu2"},
}};

// The kinds of ill word a name is not let off for even one tone away.
bool isSeriousKind(const QString& kind)
{
    static const QStringList kSerious = {QStringLiteral("死亡"), QStringLiteral("疾病"), QStringLiteral("身体"),
                                         QStringLiteral("排泄"), QStringLiteral("粗俗"), QStringLiteral("辱骂"),
                                         QStringLiteral("犯罪")};
    return kSerious.contains(kind);
}

// The tone-marked surname reading of each surname character, empty where it is the dictionary's
// first: a compound surname as one (诸葛 zhū gě), else each character alone (单 shàn).
QStringList surnameReadingsOf(const QString& surname, size_t characters)
{
    QStringList out = surnameSyllables(surname);
    if (!out.isEmpty()) return out;
    out.resize(qsizetype(characters));
    const auto cps = surname.toUcs4();
    for (qsizetype k = 0; k < cps.size() && k < out.size(); ++k) {
        const char32_t cp = cps[k];
        const QStringList one = surnameSyllables(QString::fromUcs4(&cp, 1));
        if (!one.isEmpty()) out[k] = one.front();
    }
    return out;
}


std::vector<char32_t> codePoints(QStringView text)
{
    std::vector<char32_t> out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            out.push_back(c.unicode());
        }
    }
    return out;
}

// The two-character Han words of a gloss for CharFacts::glossWords.
std::vector<quint32> glossWordsOf(const QString& gloss)
{
    static const QString kFrame = QStringLiteral("又指喻意古人的之有为者多常");
    std::vector<quint32> out;
    for (qsizetype i = 0; i + 1 < gloss.size(); ++i) {
        const QChar a = gloss[i], b = gloss[i + 1];
        if (a.script() != QChar::Script_Han || b.script() != QChar::Script_Han) continue;
        if (kFrame.contains(a) || kFrame.contains(b)) continue;
        out.push_back((quint32(a.unicode()) << 16) | b.unicode());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace

quint64 QualityJudge::nameKey(QStringView given)
{
    quint64 key = 0;
    int count = 0;
    for (qsizetype i = 0; i < given.size(); ++i) {
        char32_t cp = given[i].unicode();
        if (given[i].isHighSurrogate() && i + 1 < given.size()) {
            cp = QChar::surrogateToUcs4(given[i], given[i + 1]);
            ++i;
        }
        if (count == 3) return 0;  // longer names are in no list
        key |= quint64(cp) << (21 * count++);
    }
    return key;
}

QString qualityCheckName(QualityCheck check)
{
    switch (check) {
    case QualityCheck::Homophone: return QStringLiteral("谐音");
    case QualityCheck::Tone: return QStringLiteral("声调");
    case QualityCheck::Form: return QStringLiteral("字形");
    case QualityCheck::Meaning: return QStringLiteral("字义");
    case QualityCheck::Popularity: return QStringLiteral("重名");
    case QualityCheck::Sex: return QStringLiteral("性别");
    case QualityCheck::Cantonese: return QStringLiteral("粤语");
    case QualityCheck::English: return QStringLiteral("英文");
    case QualityCheck::Initials: return QStringLiteral("缩写");
    }
    return {};
}

QString QualityJudgement::pinyinLine() const
{
    QStringList parts;
    for (const CharacterNote& c : characters) parts << c.pinyin;
    return parts.join(u' ');
}

QString QualityJudgement::reason() const
{
    QStringList noted, all;
    for (const QualityFinding& f : findings) {
        const QString line = qualityCheckName(f.check) + QStringLiteral("：") + f.sentence;
        all << line;
        if (!f.passed) noted << line;
    }
    return (noted.isEmpty() ? all : noted).join(u'\n');
}

namespace {

// Syllable letters as small numbers, the same in every judge of the process, so that the shared word
// lists and each judge's characters agree. Only loading interns; judging reads the numbers stored.
constexpr int kSyllableLimit = 2048;  // far above the some 1,300 spellings readings use

}  // namespace

quint16 qualitySyllableId(const QString& letters)
{
    static std::mutex mutex;
    static QHash<QString, quint16> ids;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = ids.constFind(letters);
    if (it != ids.constEnd()) return *it;
    const quint16 id = quint16(std::min<qsizetype>(ids.size() + 1, kSyllableLimit - 1));
    ids.insert(letters, id);
    return id;
}

quint16 jyutpingSyllableId(const QString& letters)
{
    static std::mutex mutex;
    static QHash<QString, quint16> ids;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = ids.constFind(letters);
    if (it != ids.constEnd()) return *it;
    const quint16 id = quint16(std::min<qsizetype>(ids.size() + 1, 8000));
    ids.insert(letters, id);
    return id;
}

namespace {

quint16 syllableId(const QString& letters)
{
    return qualitySyllableId(letters);
}

}  // namespace

namespace {

// "hung4" → its letters interned and tone 4; entering when it ends in p, t or k.
void setJyutping(QualityJudge::CharFacts& c, const QString& jyutping)
{
    if (jyutping.size() < 2 || !jyutping.back().isDigit()) return;
    c.jyutping = jyutping;
    c.jyutTone = jyutping.back().digitValue();
    const QString letters = jyutping.chopped(1);
    c.jyutId = jyutpingSyllableId(letters);
    c.entering = letters.endsWith(u'p') || letters.endsWith(u't') || letters.endsWith(u'k');
}

}  // namespace

bool QualityJudge::WordLists::startsWord(quint16 a, quint16 b) const
{
    const size_t bit = size_t(a) * kSyllableLimit + b;
    return (pairs[bit / 64] >> (bit % 64)) & 1;
}

QualityJudge QualityJudge::forSearch(const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters)
{
    QualityJudge judge;
    judge.surname_ = surname.trimmed();
    judge.sex_ = sex;
    Query q(Db::Velmora);
    judge.loadCharacters(q, QStringLiteral("w.Aflag is null"), {});
    QStringList extra;
    for (char32_t cp : codePoints(judge.surname_ + extraCharacters)) extra << QString::fromUcs4(&cp, 1);
    judge.loadCharacters(q, QStringLiteral("w.zi = ?"), extra);
    judge.finishLoading(q);
    return judge;
}

QualityJudge QualityJudge::forName(const QString& surname, const QString& given, std::optional<ChildSex> sex)
{
    QualityJudge judge;
    judge.surname_ = surname.trimmed();
    judge.sex_ = sex;
    QStringList all, marks;
    for (char32_t cp : codePoints(judge.surname_ + given.trimmed())) {
        all << QString::fromUcs4(&cp, 1);
        marks << QStringLiteral("?");
    }
    Query q(Db::Velmora);
    if (!all.isEmpty()) judge.loadCharacters(q, QStringLiteral("w.zi in (") + marks.join(u',') + u')', all);
    judge.finishLoading(q);
    return judge;
}

void QualityJudge::loadCharacters(Query& q, const QString& whereClause, const QStringList& values)
{
    const auto visit = [&](const StreamRow& r) {
        const QString zi = r.toText(0);
        const auto cps = codePoints(zi);
        if (cps.size() != 1 || index_.contains(cps[0])) return;
        CharFacts c;
        c.character = zi;
        c.known = true;
        for (const QString& reading : r.toText(1).split(u'、', Qt::SkipEmptyParts))
            if (auto s = syllableFromMarks(reading)) {
                if (std::find(c.readings.begin(), c.readings.end(), *s) != c.readings.end()) continue;
                c.readings.push_back(*s);
                c.syllableIds.push_back(syllableId(s->letters));
            }
        // A name character always takes a full tone: a neutral reading (子 zi as a suffix) is left
        // out when the character has a toned one.
        if (c.readings.size() > 1)
            for (size_t i = c.readings.size(); i-- > 0;)
                if (c.readings[i].tone == 5) {
                    c.readings.erase(c.readings.begin() + qsizetype(i));
                    c.syllableIds.erase(c.syllableIds.begin() + qsizetype(i));
                }
        if (c.character.size() == 1)
            for (const GivenNameReading& g : kGivenNameReadings)
                if (c.character[0].unicode() == g.character)
                    if (auto own = syllableFromDigits(QString::fromLatin1(g.reading))) {
                        // A name reads such a character one way only: 晟 is shèng, never the jīng of the
                        // dictionaries, so 谐音 hears no other reading either.
                        const auto at = std::find(c.readings.begin(), c.readings.end(), *own);
                        if (at != c.readings.end()) {
                            const size_t k = size_t(at - c.readings.begin());
                            c.readings = {c.readings[k]};
                            c.syllableIds = {c.syllableIds[k]};
                            c.nameReading = 0;
                        }
                    }
        c.sexClass = r.toText(2);
        c.forBoys = r.toInt(3) == 1;
        c.forGirls = r.toInt(4) == 1;
        c.px = r.toInt(5);
        c.levelKnown = !r.isNull(6);
        c.common = !c.levelKnown || r.toInt(7) == 1;
        c.strokes = r.toInt(8);
        c.radical = r.toInt(9);
        c.gloss = r.toText(10);
        c.glossWords = glossWordsOf(c.gloss);
        c.meaningClass = r.toText(11);
        c.mark = r.toText(12);
        c.dated = r.toInt(13) == 1;
        c.inCorpus = {r.toInt(14), r.toInt(15)};
        c.martial = c.meaningClass == QStringLiteral("勇武");
        setJyutping(c, r.toText(16));
        if (!c.readings.empty()) c.passportSyllable = passportSyllable(c.readings[size_t(c.nameReading)]);
        index_.insert(cps[0], int(chars_.size()));
        chars_.push_back(std::move(c));
    };
    if (whereClause.contains(QLatin1String(" in ("))) {
        std::vector<SqlParam> params(values.begin(), values.end());
        q.scanWith(kCharSelect + whereClause, params, visit);
        return;
    }
    if (values.isEmpty()) {
        q.scanWith(kCharSelect + whereClause, {}, visit);
        return;
    }
    for (const QString& v : values) q.scanWith(kCharSelect + whereClause, {SqlParam(v)}, visit);
}

std::shared_ptr<const QualityJudge::WordLists> QualityJudge::wordLists(Query& q)
{
    static KnowledgeFileCache<WordLists> cache;
    return cache.get(Db::Velmora, [&q] { return readWordLists(q); });
}

std::shared_ptr<const QualityJudge::WordLists> QualityJudge::readWordLists(Query& q)
{
    auto lists = std::make_shared<WordLists>();
    lists->pairs.assign(size_t(kSyllableLimit) * kSyllableLimit / 64, 0);
    q.scanWith(QStringLiteral("select word, pinyin, kind, reason, frequency from ill_sound"), {}, [&](const StreamRow& r) {
        std::vector<PinyinSyllable> syllables;
        for (const QString& part : r.toText(1).split(u' ', Qt::SkipEmptyParts)) {
            const auto s = syllableFromDigits(part);
            if (!s) return;  // a malformed row matches nothing rather than something wrong
            syllables.push_back(*s);
        }
        const int n = int(syllables.size());
        if (n < 2 || n > 4) return;
        const int word = int(lists->words.size());
        lists->words.push_back({r.toText(0), r.toText(2), r.toText(3), n, r.toInt(4)});
        std::array<quint16, 4> ids{};
        for (int i = 0; i < n; ++i) ids[size_t(i)] = syllableId(syllables[size_t(i)].letters);
        // The dictionary's words (they carry a reason) are many and some are rare: a listener hears
        // one in a name only when the name's everyday readings say it at its own tones. So they are
        // matched neither through another reading of a polyphonic character, nor without tones from
        // three syllables on, nor one tone away; that keeps good names clean (沐萱 is no 目眩).
        const bool dictionary = !r.toText(3).isEmpty();
        if (!dictionary) {
            const size_t bit = size_t(ids[0]) * kSyllableLimit + ids[1];
            lists->pairs[bit / 64] |= quint64(1) << (bit % 64);
            if (n >= 3) lists->toneless.insert(packed(ids, n), word);
        }
        QHash<quint64, int>& tonedKeys = dictionary ? lists->heardToned : lists->toned;
        // A neutral tone in the list stands for a syllable said lightly: a name, whose characters
        // all carry full tones, matches it with any tone.
        std::array<quint16, 4> toned{};
        const auto expand = [&](auto&& self, int at) -> void {
            if (at == n) {
                const quint64 key = packed(toned, n);
                // The value tells an exact match (音同) from one through a neutral tone (音近).
                bool exact = true;
                for (int i = 0; i < n; ++i) exact = exact && toned[size_t(i)] % 8 == syllables[size_t(i)].tone;
                // Of two words with one sound the exact one wins, then the one more in use.
                const auto known = tonedKeys.constFind(key);
                const bool better = known == tonedKeys.constEnd() || (exact && *known % 2 == 0) ||
                                    (exact == (*known % 2 == 1) &&
                                     lists->words[size_t(*known / 2)].frequency < lists->words[size_t(word)].frequency);
                if (better) tonedKeys.insert(key, word * 2 + (exact ? 1 : 0));
                return;
            }
            const int tone = syllables[size_t(at)].tone;
            for (int t = (tone == 5 ? 1 : tone); t <= (tone == 5 ? 5 : tone); ++t) {
                toned[size_t(at)] = tonedPart(ids[size_t(at)], t);
                self(self, at + 1);
            }
        };
        expand(expand, 0);
        // A serious word of two syllables is heard in a name one tone away from it (禽兽 in 秦守).
        // Only the words of our hand-written lists: the dictionary's words are heard less readily.
        if (n == 2 && isSeriousKind(r.toText(2)) && !dictionary)
            for (int at = 0; at < 2; ++at)
                for (int t = 1; t <= 4; ++t) {
                    if (t == syllables[size_t(at)].tone || syllables[size_t(at)].tone == 5) continue;
                    std::array<quint16, 4> near{};
                    for (int i = 0; i < 2; ++i)
                        near[size_t(i)] = tonedPart(ids[size_t(i)], i == at ? t : syllables[size_t(i)].tone == 5 ? 0 : syllables[size_t(i)].tone);
                    if (near[0] % 8 == 0 || near[1] % 8 == 0) continue;  // a neutral tone already matches any
                    lists->nearToned.insert(packed(near, 2), word);
                }
    });
    q.scanWith(QStringLiteral("select word, pinyin, negative from everyday_sound"), {}, [&](const StreamRow& r) {
        const QStringList parts = r.toText(1).split(u' ');
        if (parts.size() != 2) return;
        std::array<quint16, 4> key{};
        for (int i = 0; i < 2; ++i) {
            const auto s = syllableFromDigits(parts[i]);
            if (!s) return;
            key[size_t(i)] = tonedPart(syllableId(s->letters), s->tone);
        }
        // Of two words that sound alike (默然, 漠然) the gloomy one is what a listener fears to hear.
        const bool negative = r.toInt(2) == 1;
        const auto known = lists->everydaySounds.constFind(packed(key, 2));
        if (known == lists->everydaySounds.constEnd() || (negative && !known->second))
            lists->everydaySounds.insert(packed(key, 2), {r.toText(0), negative});
    });
    q.scanWith(QStringLiteral("select pair from name_pair where names + recent + words + phrases + verses > 0"), {},
               [&](const StreamRow& r) {
                   if (const quint64 key = nameKey(r.toText(0))) lists->ownSense.insert(key);
               });
    loadEars(q, *lists);
    q.scanWith(QStringLiteral("select name, sex, year, rank from popular_name"), {}, [&](const StreamRow& r) {
        const quint64 key = nameKey(r.toText(0));
        if (!key) return;
        Popular& p = lists->popular[key];
        const QString sex = r.toText(1);
        p.boys = p.boys || sex == QStringLiteral("男");
        p.girls = p.girls || sex == QStringLiteral("女");
        const int year = r.toInt(2);
        if (year > p.year) {
            p.year = year;
            p.rank = r.toInt(3);
        }
    });
    q.scanWith(QStringLiteral("select word, frequency from everyday_word"), {}, [&](const StreamRow& r) {
        const quint64 key = nameKey(r.toText(0));
        if (key && !lists->popular.contains(key)) lists->popular[key].everyday = true;
    });
    return lists;
}

void QualityJudge::finishLoading(Query& q)
{
    lists_ = wordLists(q);
    // The characters in fashion: those of the popular names, each name counted once per sex. A
    // single given name counts as a last character.
    for (auto it = lists_->popular.constBegin(); it != lists_->popular.constEnd(); ++it) {
        if (!it->boys && !it->girls) continue;
        const int length = (it.key() >> 21) & 0x1FFFFF ? 2 : 1;
        for (int k = 0; k < length; ++k) {
            const char32_t cp = char32_t((it.key() >> (21 * k)) & 0x1FFFFF);
            const auto at = index_.constFind(cp);
            if (at == index_.constEnd()) continue;
            CharFacts& c = chars_[size_t(*at)];
            const size_t place = k == length - 1 ? 1 : 0;
            c.inBoysNames[place] += it->boys ? 1 : 0;
            c.inGirlsNames[place] += it->girls ? 1 : 0;
        }
    }
    // A character counts as mostly in one place when that place holds at least three quarters of
    // its uses, the recent popular names weighing three times a corpus name.
    constexpr int kEvidence = 4;
    for (CharFacts& c : chars_) {
        const int first = c.inCorpus[0] + 3 * (c.inBoysNames[0] + c.inGirlsNames[0]);
        const int second = c.inCorpus[1] + 3 * (c.inBoysNames[1] + c.inGirlsNames[1]);
        const int total = first + second;
        c.rarelyFirst = total >= kEvidence && 4 * first < total;
        c.rarelySecond = total >= kEvidence && 4 * second < total;
    }
    surnameCodePoints_ = codePoints(surname_);
    for (char32_t cp : surnameCodePoints_) {
        if (index_.contains(cp)) continue;
        CharFacts unknown;
        unknown.character = QString::fromUcs4(&cp, 1);
        index_.insert(cp, int(chars_.size()));
        chars_.push_back(unknown);
    }
    // The surname's characters read as a surname only (单 shàn, 诸葛 zhū gě): copies of their facts
    // with that one reading, so that neither the tones nor 谐音 hear a reading the surname never has.
    const QStringList own = surnameReadingsOf(surname_, surnameCodePoints_.size());
    surnameOwn_.reserve(surnameCodePoints_.size());
    for (size_t k = 0; k < surnameCodePoints_.size(); ++k) {
        CharFacts c = chars_[size_t(index_.value(surnameCodePoints_[k]))];
        if (!own.value(qsizetype(k)).isEmpty())
            if (auto s = syllableFromMarks(own[qsizetype(k)])) {
                c.readings = {*s};
                c.syllableIds = {syllableId(s->letters)};
                c.nameReading = 0;
                c.passportSyllable = passportSyllable(*s);
            }
        if (!c.readings.empty() && c.nameReading < int(c.readings.size())) {
            const PinyinSyllable keep = c.readings[size_t(c.nameReading)];
            const quint16 keepId = c.syllableIds[size_t(c.nameReading)];
            c.readings = {keep};  // the surname's common reading only
            c.syllableIds = {keepId};
            c.nameReading = 0;
        }
        surnameOwn_.push_back(std::move(c));
    }
    for (const CharFacts& c : surnameOwn_) {
        surnameFacts_.push_back(&c);
        surnameReadings_.push_back(c.readings.empty() ? PinyinSyllable{} : c.readings.front());
    }
    bmpIndex_.assign(0x10000, -1);
    for (auto it = index_.constBegin(); it != index_.constEnd(); ++it)
        if (it.key() < 0x10000) bmpIndex_[it.key()] = *it;
}

const QualityJudge::CharFacts* QualityJudge::facts(char32_t cp) const
{
    if (cp < 0x10000) {
        const int at = bmpIndex_.empty() ? -1 : bmpIndex_[cp];
        return at < 0 ? nullptr : &chars_[size_t(at)];
    }
    const auto it = index_.constFind(cp);
    return it == index_.constEnd() ? nullptr : &chars_[size_t(*it)];
}

const PinyinSyllable& QualityJudge::toneReading(const CharFacts& c, int position) const
{
    static const PinyinSyllable kNone;
    if (position < int(surnameReadings_.size())) return surnameReadings_[size_t(position)];
    return c.readings.empty() ? kNone : c.readings[size_t(c.nameReading)];
}

QualityAssessment QualityJudge::assess(QStringView given) const
{
    QualityAssessment a;
    a.score = evaluate(given, a.flags, nullptr);
    return a;
}
