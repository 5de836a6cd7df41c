/*
 * Turns a pinyin syllable written with tone marks or with a trailing tone digit into one
 * PinyinSyllable value, and turns that value back into tone-marked text. Both readers keep only
 * the letters a to z, reduce each marked vowel to its plain letter through kMarkedVowels, and then
 * work out initialSize by matching kInitials against the front of the letters. markedText runs the
 * same table the other way: it finds the vowel that takes the mark and looks up the entry with
 * that plain letter and tone.
 */
#include "pinyin_syllable.h"

#include <array>

namespace {

// Each toned vowel with its plain letter and tone.
struct MarkedVowel {
    char16_t marked;
    char16_t plain;
    int tone;
};
// ê and ü are listed with tone 5, so they turn into plain e and v without setting a tone.
constexpr std::array<MarkedVowel, 30> kMarkedVowels = {{
    {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4},
    {u'ē', u'e', 1}, {u'é', u'e', 2}, {u'ě', u'e', 3}, {u'è', u'e', 4},
    {u'ī', u'i', 1}, {u'í', u'i', 2}, {u'ǐ', u'i', 3}, {u'ì', u'i', 4},
    {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3}, {u'ò', u'o', 4},
    {u'ū', u'u', 1}, {u'ú', u'u', 2}, {u'ǔ', u'u', 3}, {u'ù', u'u', 4},
    {u'ǖ', u'v', 1}, {u'ǘ', u'v', 2}, {u'ǚ', u'v', 3}, {u'ǜ', u'v', 4},
    {u'ń', u'n', 2}, {u'ň', u'n', 3}, {u'ǹ', u'n', 4}, {u'ḿ', u'm', 2},
    {u'ê', u'e', 5}, {u'ü', u'v', 5},
}};

// Initials, the two-letter ones first so that "zh" is not read as "z".
constexpr std::array<const char*, 21> kInitials = {"zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l",
                                                  "g",  "k",  "h",  "j", "q", "x", "r", "z", "c", "s"};

bool isLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

int initialSizeOf(const QString& letters)
{
    for (const char* i : kInitials) {
        const int n = int(qstrlen(i));
        // The initial must be followed by at least one letter, so a syllable made of a single "n"
        // or "m" keeps initialSize 0. For "zhang", "zh" matches first and gives 2.
        if (letters.size() > n && letters.startsWith(QLatin1String(i, n))) return n;
    }
    return 0;
}

}  // namespace


std::optional<PinyinSyllable> syllableFromMarks(QStringView reading)
{
    PinyinSyllable s;
    // Upper-case input is lowered first, so "Zhǎng" reads the same as "zhǎng".
    for (QChar c : reading.trimmed()) {
        const QChar lower = c.toLower();
        if (isLetter(lower)) {
            s.letters += lower;
            continue;
        }
        bool known = false;
        for (const MarkedVowel& v : kMarkedVowels)
            if (lower.unicode() == v.marked) {
                s.letters += QChar(v.plain);
                // A tone-5 entry leaves the default tone 5 in place, and "zi" with no mark at all
                // stays at tone 5.
                if (v.tone != 5) s.tone = v.tone;
                known = true;
                break;
            }
        if (!known) return std::nullopt;
    }
    // An empty reading, or one made only of spaces, gives nullopt.
    if (s.letters.isEmpty()) return std::nullopt;
    s.initialSize = initialSizeOf(s.letters);
    return s;
}

std::optional<PinyinSyllable> syllableFromDigits(QStringView text)
{
    // At least one letter followed by the digit.
    if (text.size() < 2) return std::nullopt;
    const QChar digit = text.back();
    if (digit < u'1' || digit > u'5') return std::nullopt;
    PinyinSyllable s;
    // '3' minus '0' gives tone 3.
    s.tone = digit.unicode() - u'0';
    for (QChar c : text.chopped(1)) {
        // Only lower-case a to z is accepted here, unlike in syllableFromMarks, so "Zhang3" or
        // "lü4" gives nullopt.
        if (!isLetter(c)) return std::nullopt;
        s.letters += c;
    }
    s.initialSize = initialSizeOf(s.letters);
    return s;
}

QString markedText(const PinyinSyllable& s)
{
    QString text = s.letters;
    text.replace(u'v', u'ü');
    // A neutral tone returns the letters unmarked, with v already written as ü.
    if (s.tone < 1 || s.tone > 4) return text;
    // The mark goes on a or e, on the o of "ou", else on the last vowel.
    qsizetype at = text.indexOf(u'a');
    if (at < 0) at = text.indexOf(u'e');
    // indexOf("ou") gives the position of the o, which takes the mark.
    if (at < 0) at = text.indexOf(QLatin1String("ou"));
    // The last vowel: for liu 2 this finds the final u and gives "liú"; for lv 2 it finds ü and
    // gives "lǘ".
    if (at < 0)
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            if (QStringLiteral("iouü").contains(text[i])) {
                at = i;
                break;
            }
    // Letters with no a, e, i, o, u or ü are returned without a mark.
    if (at < 0) return text;
    // The table keys ü as v, so the letter is mapped back before the lookup.
    const char16_t plain = text[at] == u'ü' ? u'v' : text[at].unicode();
    for (const MarkedVowel& v : kMarkedVowels)
        if (v.plain == plain && v.tone == s.tone) {
            text[at] = QChar(v.marked);
            break;
        }
    return text;
}
