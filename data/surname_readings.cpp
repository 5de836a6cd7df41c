/*
 * Looks up a surname's own reading by matching the start of a name against two fixed tables,
 * compound surnames first and single characters second. surnameReadingAt gives the matched length
 * and syllables. surnameSyllables keeps a result only when it covers the whole surname given.
 * toneless strips tone marks from one syllable with a character-by-character table lookup.
 */
#include "surname_readings.h"

#include <array>

namespace {

struct Entry {
    const char16_t* surname;
    const char16_t* reading;  // tone-marked syllables separated by blanks
};

// Compound surnames whose reading differs from their characters' first readings, or that are read
// as one word (the standard surname readings of the household registers and dictionaries).
constexpr std::array<Entry, 24> kCompound = {{
    {u"诸葛", u"zhū gě"},   {u"尉迟", u"yù chí"},   {u"万俟", u"mò qí"},    {u"长孙", u"zhǎng sūn"},
    {u"澹台", u"tán tái"},  {u"单于", u"chán yú"},  {u"令狐", u"líng hú"},  {u"上官", u"shàng guān"},
    {u"夏侯", u"xià hóu"},  {u"呼延", u"hū yán"},   {u"乐正", u"yuè zhèng"}, {u"亓官", u"qí guān"},
    {u"皇甫", u"huáng fǔ"}, {u"子车", u"zǐ jū"},    {u"仉督", u"zhǎng dū"}, {u"宰父", u"zǎi fǔ"},
    {u"谷梁", u"gǔ liáng"}, {u"漆雕", u"qī diāo"},  {u"闾丘", u"lǘ qiū"},   {u"公冶", u"gōng yě"},
    {u"钟离", u"zhōng lí"}, {u"赫连", u"hè lián"},  {u"司空", u"sī kōng"},  {u"伯赏", u"bó shǎng"},
}};

// Single surname characters whose surname reading is not the dictionary's first reading.
constexpr std::array<Entry, 68> kSingle = {{
    {u"单", u"shàn"},  {u"曾", u"zēng"},  {u"仇", u"qiú"},   {u"解", u"xiè"},   {u"区", u"ōu"},    {u"朴", u"piáo"},
    {u"查", u"zhā"},   {u"盖", u"gě"},    {u"葛", u"gě"},    {u"乐", u"yuè"},   {u"缪", u"miào"},  {u"覃", u"qín"},
    {u"尉", u"yù"},    {u"翟", u"zhái"},  {u"召", u"shào"},  {u"种", u"chóng"}, {u"秘", u"bì"},    {u"折", u"shé"},
    {u"员", u"yùn"},   {u"华", u"huà"},   {u"燕", u"yān"},   {u"宁", u"nìng"},  {u"薄", u"bó"},    {u"曲", u"qū"},
    {u"那", u"nā"},    {u"黑", u"hè"},    {u"繁", u"pó"},    {u"句", u"gōu"},   {u"叶", u"yè"},    {u"石", u"shí"},
    {u"柏", u"bǎi"},   {u"重", u"chóng"}, {u"纪", u"jǐ"},    {u"任", u"rén"},   {u"长", u"cháng"}, {u"都", u"dū"},
    {u"应", u"yīng"},  {u"车", u"chē"},   {u"隗", u"wěi"},   {u"冼", u"xiǎn"},  {u"洗", u"xiǎn"},  {u"过", u"guō"},
    {u"阚", u"kàn"},   {u"逄", u"páng"},  {u"卜", u"bǔ"},    {u"相", u"xiàng"}, {u"朝", u"cháo"},  {u"谌", u"chén"},
    {u"郗", u"xī"},    {u"佴", u"nài"},   {u"訾", u"zī"},    {u"钭", u"tǒu"},   {u"啜", u"chuài"}, {u"莘", u"shēn"},
    {u"乜", u"niè"},   {u"藏", u"zàng"},  {u"祭", u"zhài"},  {u"角", u"jué"},   {u"蕃", u"pí"},    {u"厍", u"shè"},
    {u"亓", u"qí"},    {u"郇", u"huán"},  {u"沈", u"shěn"},  {u"贾", u"jiǎ"},   {u"万", u"wàn"},   {u"费", u"fèi"},
    {u"能", u"nài"},   {u"粘", u"nián"},
}};

}  // namespace

SurnameReading surnameReadingAt(QStringView name)
{
    // Compounds are tried first because several begin with a character that kSingle also lists,
    // such as 尉迟 and 尉, 长孙 and 长, or 单于 and 单. Trying singles first would give length 1 for 尉迟.
    for (const Entry& e : kCompound) {
        const QStringView surname(e.surname);
        // The reading is split on blanks into one syllable per character, so 诸葛 yields "zhū" and
        // "gě".
        if (name.startsWith(surname)) return {2, QString::fromUtf16(e.reading).split(u' ')};
    }
    for (const Entry& e : kSingle) {
        const QStringView surname(e.surname);
        if (name.startsWith(surname)) return {1, {QString::fromUtf16(e.reading)}};
    }
    // Length 0 with no syllables: either no table entry starts the name, or the name is empty.
    return {};
}

QStringList surnameSyllables(QStringView surname)
{
    const SurnameReading r = surnameReadingAt(surname);
    // The match must cover the whole input. 诸葛 gives length 2 against size 2 and is kept. 诸葛亮
    // gives 2 against 3, and 王 gives 0, and both return empty.
    if (r.length == 0 || r.length != surname.size()) return {};
    return r.syllables;
}

QString toneless(QStringView syllable)
{
    // The two strings line up by position, four tones per vowel. Each marked vowel maps to the
    // plain letter at the same index: ǜ at index 23 becomes ü at index 23, so "lǜ" becomes "lü".
    static const QString kMarked = QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ");
    static const QString kPlain = QStringLiteral("aaaaeeeeiiiioooouuuuüüüü");
    QString out = syllable.toString();
    // Characters outside the marked set, such as consonants or an unmarked ü, stay as they are.
    for (QChar& c : out)
        if (const qsizetype at = kMarked.indexOf(c); at >= 0) c = kPlain[at];
    return out;
}
