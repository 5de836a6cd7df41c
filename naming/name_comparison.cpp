/*
 * Builds a side-by-side comparison of shortlisted names and renders it as display cells, sort
 * keys, separated text lines or a CSV file. compareNames turns each ShortlistName into a
 * ComparisonRow by looking up every character's pinyin, element and strokes, then adding the name
 * score, the five grids with their luck words, the three-talent title, the quality judgement and,
 * when a chart's missing elements are given, a verdict on which of them the given name supplies.
 * comparisonCell formats one column of a row. comparisonSortKey, comparisonLines and comparisonCsv
 * all read rows only through it, so a column's text is the same in every output.
 */
#include "name_comparison.h"

#include "data/char_dictionary.h"
#include "naming/quality/judge.h"
#include "numerology/luck_numbers.h"
#include "numerology/name_score.h"

namespace {

// Indexed by the ComparisonColumn value, so the order here must follow the enum's column order.
constexpr const char16_t* kHeaders[kComparisonColumnCount] = {
    u"姓名", u"拼音", u"声调", u"综合评分", u"天格", u"人格", u"地格", u"总格", u"外格", u"三才", u"音形义评分", u"音形义提示", u"用字", u"补缺", u"出处"};

// Maps the contiguous columns TianGe through WaiGe, in order, to their grid kinds.
constexpr GridKind kGridOfColumn[] = {GridKind::Tian, GridKind::Ren, GridKind::Di, GridKind::Zong, GridKind::Wai};
// Fails the build if that column range and this table ever differ in length.
static_assert(int(ComparisonColumn::WaiGe) - int(ComparisonColumn::TianGe) + 1 == std::size(kGridOfColumn));

// The five elements in the order the charts name them.
const QString kElements = QStringLiteral("金木水火土");

// Splits by code point rather than by UTF-16 unit, so a character outside the Basic Multilingual
// Plane stays one entry instead of two surrogate halves.
QStringList charactersOf(const QString& text)
{
    QStringList out;
    for (uint c : text.toUcs4()) {
        const char32_t cp = c;
        out << QString::fromUcs4(&cp, 1);
    }
    return out;
}

// The luck word of a number's jx text, without its brackets: （大吉） gives 大吉.
QString luckWordOf(int n)
{
    QString word = NumberText(n, NumberField::LuckWord).trimmed();
    for (const QChar bracket : {QChar(u'（'), QChar(u'）'), QChar(u'('), QChar(u')')}) word.remove(bracket);
    return word;
}

std::optional<GridKind> gridOfColumn(ComparisonColumn column)
{
    const int k = int(column) - int(ComparisonColumn::TianGe);
    if (k < 0 || k >= int(std::size(kGridOfColumn))) return std::nullopt;
    return kGridOfColumn[k];
}

// A cell without comma, quote or line break is returned as is. Otherwise it is wrapped in quotes
// with inner quotes doubled, e.g. a"b becomes "a""b".
QString quoteCsv(const QString& cell)
{
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r')) return cell;
    QString quoted = cell;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QString comparisonHeader(ComparisonColumn column)
{
    return QString::fromUtf16(kHeaders[int(column)]);
}

// Returns 1–4 for the first vowel or nasal carrying a tone mark found in kMarked, and 0 when none
// is found, which callers treat as the neutral tone. NFC first composes a base letter plus a
// combining mark into the single marked letter listed here. Example: hǎo finds ǎ in kMarked[2] and
// gives 3.
int toneOfSyllable(const QString& syllable)
{
    static const QString kMarked[4] = {QStringLiteral("āēīōūǖ"), QStringLiteral("áéíóúǘḿń"),
                                       QStringLiteral("ǎěǐǒǔǚň"), QStringLiteral("àèìòùǜǹ")};
    const QString s = syllable.normalized(QString::NormalizationForm_C);
    for (QChar c : s)
        for (int tone = 0; tone < 4; ++tone)
            if (kMarked[tone].contains(c)) return tone + 1;
    return 0;
}

// Only elements named in missingElements are checked, in the fixed order of kElements, so the
// output order does not depend on the input order. Example: missing 水火 and given 水木 walk 金木水火土,
// put 水 in supplied and 火 in lacking, and give 补水，仍缺火.
QString suppliesVerdict(const QString& missingElements, const QString& givenElements)
{
    if (missingElements.isEmpty()) return QStringLiteral("不缺");
    QString supplied, lacking;
    for (QChar e : kElements) {
        if (!missingElements.contains(e)) continue;
        (givenElements.contains(e) ? supplied : lacking) += e;
    }
    if (lacking.isEmpty()) return QStringLiteral("补足") + supplied;
    if (supplied.isEmpty()) return QStringLiteral("未补（缺") + lacking + QStringLiteral("）");
    return QStringLiteral("补") + supplied + QStringLiteral("，仍缺") + lacking;
}

std::optional<ChildSex> childSexOf(const QString& sexText)
{
    if (sexText.trimmed() == QStringLiteral("男")) return ChildSex::Boy;
    if (sexText.trimmed() == QStringLiteral("女")) return ChildSex::Girl;
    return std::nullopt;
}

// Produces one row per input name, in input order.
ComparisonTable compareNames(const std::vector<ShortlistName>& names, const std::optional<QString>& missingElements,
                             std::optional<ChildSex> sex)
{
    ComparisonTable table;
    // hasChart records whether missing elements were passed at all. An empty string still counts
    // as a chart and yields 不缺.
    table.hasChart = missingElements.has_value();
    table.missingElements = missingElements.value_or(QString());
    for (const ShortlistName& n : names) {
        ComparisonRow row;
        row.surname = n.surname.trimmed();
        row.givenName = n.givenName.trimmed();
        row.source = n.source;
        QString givenElements;
        const QStringList surnameChars = charactersOf(row.surname);
        const QStringList all = surnameChars + charactersOf(row.givenName);
        // The surname's characters come first in all. Only indexes from surnameChars.size() on add
        // to givenElements, so the surname never counts toward supplying a missing element.
        for (int i = 0; i < all.size(); ++i) {
            ComparedCharacter c{all[i], CharPinyin(all[i]).trimmed(), CharElement(all[i]).trimmed(), {}, CharStrokes(all[i])};
            if (i >= surnameChars.size()) givenElements += c.element;
            row.characters.push_back(c);
        }
        row.scoreValue = NameScore(row.surname, row.givenName);
        row.score = formatScore(row.scoreValue);
        row.grids = FiveGridsOf(row.surname, row.givenName);
        // luckWords is filled in GridKind order 0..4, which lets comparisonCell look a word up by
        // int(kind).
        for (int kind = 0; kind < 5; ++kind) row.luckWords << luckWordOf(row.grids.byKind(GridKind(kind)));
        row.threeTalent = ThreeTalentTitle(row.grids.tian, row.grids.ren, row.grids.di);
        // The same judgement the reports' 【音形义分析】 section prints.
        const QualityJudgement judgement = QualityJudge::forName(row.surname, row.givenName, sex).judge(row.givenName);
        row.quality = judgement.score;
        for (const QualityFinding& f : judgement.findings)
            if (!f.passed) row.qualityNotes << f.sentence;
        // Glosses are copied by position and only where the judgement's character at that index
        // equals the row's. A mismatch, or an index past either list, leaves that gloss empty.
        for (size_t k = 0; k < row.characters.size() && k < size_t(judgement.characters.size()); ++k)
            if (judgement.characters[qsizetype(k)].character == row.characters[k].character)
                row.characters[k].gloss = judgement.characters[qsizetype(k)].gloss;
        // Without a chart, supplies stays empty, and so does its column.
        if (table.hasChart) row.supplies = suppliesVerdict(table.missingElements, givenElements);
        table.rows.push_back(row);
    }
    return table;
}

QString comparisonCell(const ComparisonRow& row, ComparisonColumn column)
{
    // The five grid columns share one format: the number, a space and its luck word. value() gives
    // an empty word if the list is short.
    if (const auto kind = gridOfColumn(column))
        return QString::number(row.grids.byKind(*kind)) + u' ' + row.luckWords.value(int(*kind));
    QStringList parts;
    switch (column) {
    case ComparisonColumn::Name: return row.surname + row.givenName;
    case ComparisonColumn::Pinyin:
        for (const ComparedCharacter& c : row.characters) parts << c.pinyin;
        return parts.join(u' ');
    case ComparisonColumn::Tones:
        for (const ComparedCharacter& c : row.characters) parts << QString::number(toneOfSyllable(c.pinyin));
        return parts.join(u' ');
    case ComparisonColumn::Score: return row.score;
    case ComparisonColumn::ThreeTalent: return row.threeTalent;
    case ComparisonColumn::Quality: return QString::number(row.quality);
    case ComparisonColumn::QualityNotes: return row.qualityNotes.isEmpty() ? QStringLiteral("无") : row.qualityNotes.join(u' ');
    case ComparisonColumn::Characters:
        for (const ComparedCharacter& c : row.characters)
            parts << c.character + u' ' + (c.element.isEmpty() ? QStringLiteral("?") : c.element) + u' ' +
                         QString::number(c.strokes) + QStringLiteral("画") + (c.gloss.isEmpty() ? QString() : u' ' + c.gloss);
        return parts.join(QStringLiteral("；"));
    case ComparisonColumn::Supplies: return row.supplies;
    case ComparisonColumn::Source: return row.source;
    default: return {};
    }
}

// Grids, score and quality sort by their numbers, so 10 sorts after 9 rather than before it as
// text would. Every other column sorts by its displayed cell text.
QVariant comparisonSortKey(const ComparisonRow& row, ComparisonColumn column)
{
    if (const auto kind = gridOfColumn(column)) return row.grids.byKind(*kind);
    if (column == ComparisonColumn::Score) return row.scoreValue;
    if (column == ComparisonColumn::Quality) return row.quality;
    return comparisonCell(row, column);
}

// The first line is the header. Cells are joined with sep unquoted, so a sep inside a cell is not
// escaped here, unlike in comparisonCsv.
QStringList comparisonLines(const ComparisonTable& table, QChar sep)
{
    QStringList header;
    for (int c = 0; c < kComparisonColumnCount; ++c) header << comparisonHeader(ComparisonColumn(c));
    QStringList lines{header.join(sep)};
    for (const ComparisonRow& row : table.rows) {
        QStringList cells;
        for (int c = 0; c < kComparisonColumnCount; ++c) cells << comparisonCell(row, ComparisonColumn(c));
        lines << cells.join(sep);
    }
    return lines;
}

// Uses CRLF line ends, and every header and cell passes through quoteCsv.
QByteArray comparisonCsv(const ComparisonTable& table)
{
    QString text;
    QStringList header;
    for (int c = 0; c < kComparisonColumnCount; ++c) header << quoteCsv(comparisonHeader(ComparisonColumn(c)));
    text += header.join(u',') + QStringLiteral("\r\n");
    for (const ComparisonRow& row : table.rows) {
        QStringList cells;
        for (int c = 0; c < kComparisonColumnCount; ++c) cells << quoteCsv(comparisonCell(row, ComparisonColumn(c)));
        text += cells.join(u',') + QStringLiteral("\r\n");
    }
    // Prefixes the UTF-8 byte order mark so spreadsheet programs read the Chinese text as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
