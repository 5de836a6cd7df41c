/*
 * Turns GBK/GB18030 text into uppercase pinyin initials or full syllables. The byte overload walks
 * the bytes, pairs a lead byte of 0x81 or above with a following trail byte of 0x40 or above, and
 * sends pairs to doubleByte and other bytes to singleByte. doubleByte maps numbered symbols,
 * full-width ASCII and Greek rows by rule, and looks up every other pair in a 126×191
 * syllable-number table. The QString overload first reads a leading surname for all-Han names of
 * two to four characters, then encodes the rest to GB18030 and uses the byte path. maxLength caps
 * the output of both overloads.
 */
#include "pinyin_initials.h"

#include "data/surname_readings.h"
#include "data/text_file.h"

#include <array>

namespace {

#include "tools/gbk_syllables.inc"
static_assert(sizeof(kGbkSyllables) / sizeof(kGbkSyllables[0]) == 126 * 191);

constexpr unsigned char kFirstLead = 0x81, kFirstTrail = 0x40;

bool isAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Row 0xA2: runs of numbered symbols, each run counting from 1.
struct NumberRun {
    unsigned char first, last;
};
constexpr std::array<NumberRun, 6> kNumberRuns = {{
    {0xA1, 0xAA},  // ⅰ … ⅹ
    {0xB1, 0xC4},  // ⒈ … ⒛
    {0xC5, 0xD8},  // ⑴ … ⒇
    {0xD9, 0xE2},  // ① … ⑩
    {0xE5, 0xEE},  // ㈠ … ㈩
    {0xF1, 0xFC},  // Ⅰ … Ⅻ
}};

// Returns the 1-based position within the matching run. For example, trail 0xB3 is in the second
// run, giving 0xB3 − 0xB1 + 1 = 3.
QString numberedSymbol(unsigned char trail)
{
    for (const NumberRun& run : kNumberRuns)
        if (trail >= run.first && trail <= run.last) return QString::number(trail - run.first + 1);
    return QString();
}

// Row 0xA6: Α … Ω at 0xA1 … 0xB8 and α … ω at 0xC1 … 0xD8.
constexpr std::array<const char*, 24> kGreek = {"A", "B", "G", "D", "E", "Z", "E", "TH", "I", "K", "L", "M",
                                                "N", "X", "O", "P", "R", "S", "T", "U", "PH", "KH", "PS", "O"};

// Both letter cases share one transliteration table, and any other trail in this row gives an
// empty result.
QString greekLetter(unsigned char trail)
{
    if (trail >= 0xA1 && trail <= 0xB8) return QString::fromLatin1(kGreek[trail - 0xA1]);
    if (trail >= 0xC1 && trail <= 0xD8) return QString::fromLatin1(kGreek[trail - 0xC1]);
    return QString();
}

QString singleByte(char c, const InitialsOptions& options)
{
    if (isAsciiLetterOrDigit(c)) return QString(QChar(c).toUpper());
    // Bytes of 0x80 or above that are not part of a pair are always dropped.
    if (options.keepOthers && static_cast<unsigned char>(c) < 0x80) return QString(QChar(c));
    return QString();
}

QString doubleByte(unsigned char lead, unsigned char trail, const InitialsOptions& options)
{
    if (lead == 0xA2 && trail >= 0xA1) return numberedSymbol(trail);
    // Full-width ASCII: subtracting 0x80 gives the ASCII byte, so trail 0xC1 becomes 0x41, which
    // is 'A'.
    if (lead == 0xA3 && trail >= 0xA1) return singleByte(char(trail - 0x80), options);
    if (lead == 0xA6) return greekLetter(trail);
    const QString s = gbkSyllable(lead, trail).toUpper();
    if (s.isEmpty()) return options.markUnknown ? QStringLiteral("?") : QString();
    return options.fullSyllables ? s : s.left(1);
}

}  // namespace

int syllableCount()
{
    return kSyllableCount;
}

QString syllable(int number1)
{
    // Numbers are 1-based. A table entry of 0 yields an empty string, which doubleByte treats as
    // unknown.
    return number1 >= 1 && number1 <= kSyllableCount ? QString::fromLatin1(kSyllables[number1 - 1]) : QString();
}

QString gbkSyllable(unsigned char lead, unsigned char trail)
{
    if (lead < kFirstLead || lead == 0xFF || trail < kFirstTrail || trail == 0xFF) return QString();
    // Index example: lead 0x82 with trail 0x41 gives (1 × 191) + 1 = 192.
    return syllable(kGbkSyllables[(lead - kFirstLead) * 191 + (trail - kFirstTrail)]);
}

QString PinyinInitials(const QByteArray& gbkText, InitialsOptions options, int maxLength)
{
    QString out;
    // A full syllable can push out past maxLength, which is why the result is trimmed again on
    // return.
    for (qsizetype i = 0; i < gbkText.size() && out.size() < maxLength; ++i) {
        const auto b1 = static_cast<unsigned char>(gbkText[i]);
        // A lead byte at the end of the buffer, or one followed by a byte below 0x40, falls to
        // singleByte and is dropped.
        const bool pair = b1 >= kFirstLead && i + 1 < gbkText.size()
                          && static_cast<unsigned char>(gbkText[i + 1]) >= kFirstTrail;
        if (!pair) {
            out += singleByte(char(b1), options);
            continue;
        }
        // The pre-increment consumes the trail byte so the loop does not read it again.
        out += doubleByte(b1, static_cast<unsigned char>(gbkText[++i]), options);
    }
    return out.left(maxLength);
}

QString PinyinInitials(const QString& text, InitialsOptions options, int maxLength)
{
    // A name (two to four Chinese characters) starts with its surname, which reads as a surname:
    // 单雄 is SHAN XIONG, 诸葛亮 ZHUGE LIANG.
    const QList<uint> cps = text.toUcs4();
    bool name = cps.size() >= 2 && cps.size() <= 4;
    for (uint cp : cps) name = name && QChar::script(char32_t(cp)) == QChar::Script_Han;
    if (const SurnameReading surname = name ? surnameReadingAt(text) : SurnameReading{}; surname.length > 0) {
        QString out;
        for (const QString& syllable : surname.syllables) {
            // Tone marks are removed and ü is written as v before uppercasing.
            const QString letters = toneless(syllable).replace(u'ü', u'v').toUpper();
            out += options.fullSyllables ? letters : letters.left(1);
        }
        // The rest of the name goes through this same overload, and the joined result is cut to
        // maxLength.
        return (out + PinyinInitials(text.mid(surname.length), options, maxLength)).left(maxLength);
    }
    const auto bytes = encodeGb18030(text);
    // If the text cannot be encoded to GB18030, the result is empty.
    return bytes ? PinyinInitials(*bytes, options, maxLength) : QString();
}
