/*
 * Builds the printable comparison as HTML and lays it out on paged devices. comparisonHtml takes
 * the paragraphs above the table from birthDetailLines, the table from comparisonHeader and
 * comparisonCell, and the two-abreast block under it from nameSummaryLines, passing every text
 * through escaped before it enters the markup. paintComparison sets the body type and prints that
 * HTML onto any QPagedPaintDevice. writeComparisonPdf first checks that the path can be opened,
 * then sets up an A4 landscape QPdfWriter and hands it to paintComparison.
 */
#include "comparison_document.h"

#include "calendar/bazi_chart_view.h"
#include "calendar/birth_dates.h"
#include "calendar/missing_elements.h"
#include "naming/name_report_document.h"
#include "numerology/name_score.h"

#include <QDate>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

constexpr int kResolutionDpi = 300;
constexpr double kBodyPoints = 9;  // readable on paper; long cells wrap inside their column

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Indexed by int(kind), so this order must follow GridKind's values (天 地 人 总 外), which is not the
// order in which the lines are printed.
const char16_t* const kGridLabels[] = {u"天格", u"地格", u"人格", u"总格", u"外格"};  // by GridKind
// The order in which nameSummaryLines prints the grid lines: 天, 人, 地, 总, 外.
constexpr GridKind kGridOrder[] = {GridKind::Tian, GridKind::Ren, GridKind::Di, GridKind::Zong, GridKind::Wai};  // as the reports print

// The short cells stay on one line, so a name's row reads across; the notes, the characters and
// the verse wrap inside their columns.
bool keepsOnOneLine(ComparisonColumn column)
{
    // True for every column but these four; comparisonHtml gives such cells a nowrap style, and
    // the four long ones wrap.
    return column != ComparisonColumn::QualityNotes && column != ComparisonColumn::Characters &&
           column != ComparisonColumn::Source && column != ComparisonColumn::Supplies;
}

// The share of the page's width a wrapping column gets, so the long texts read in lines of a few
// words rather than a character or two; 0 for the short columns, which take what they need.
int wrappingColumnPercent(ComparisonColumn column)
{
    // The four wrapping columns claim 60% of the width between them (20 + 24 + 7 + 9); the rest
    // get a plain th and share the other 40% by content.
    switch (column) {
    case ComparisonColumn::QualityNotes: return 20;
    case ComparisonColumn::Characters: return 24;
    case ComparisonColumn::Supplies: return 7;
    case ComparisonColumn::Source: return 9;
    default: return 0;
    }
}

}  // namespace

QStringList birthDetailLines(const std::optional<BirthInfo>& birth, const ComparisonTable& table)
{
    // Without a birth there are no lines, and the document opens straight with the table.
    if (!birth) return {};
    const auto dates = readBirthDates(*birth);
    QString line = QStringLiteral("出生：");
    const QString time = hourNumberText(birth->hour) + QStringLiteral("点") + birth->minute.trimmed() + QStringLiteral("分");
    // If the dates cannot be read or the lunar date is missing, the fields go out as typed, after
    // the calendar kind; otherwise the Gregorian date is followed by its lunar form in brackets.
    if (!dates || dates->lunarMissing) {
        line += birth->calendarKind + birth->year.trimmed() + QStringLiteral("年") + birth->month.trimmed() +
                QStringLiteral("月") + birth->day.trimmed() + QStringLiteral("日") + time;
    } else {
        line += QStringLiteral("公历") + dates->year + QStringLiteral("年") + dates->month + QStringLiteral("月") + dates->day +
                QStringLiteral("日") + time + QStringLiteral("（农历") + dates->lunarText + QStringLiteral("）");
    }
    line += QStringLiteral("，") + birth->sex.trimmed();
    QStringList lines{line};
    const QString place = birth->place.trimmed(), longitude = birth->longitude.trimmed();
    // A place line appears when either part is given: a longitude alone prints the place as 未命名,
    // and a place alone prints without the bracket.
    if (!place.isEmpty() || !longitude.isEmpty())
        lines << QStringLiteral("出生地：") + (place.isEmpty() ? QStringLiteral("未命名") : place) +
                     (longitude.isEmpty() ? QString() : QStringLiteral("（东经") + longitude + QStringLiteral("°）"));
    // Written only when the chart can be cast; the view also takes the year read from the clock at
    // each call.
    if (const auto chart = CastBirthChart(*birth))
        lines << QStringLiteral("八字：") + PillarsWithDayMaster(BaziChartViewOf(*chart, QDate::currentDate().year()));
    // Keyed on table.hasChart rather than on the cast above, so either line can appear without the
    // other; an empty missingElements reads as 五行俱全.
    if (table.hasChart)
        lines << (table.missingElements.isEmpty() ? QStringLiteral("八字五行：五行俱全")
                                                  : QStringLiteral("八字五行：缺") + table.missingElements);
    return lines;
}

QStringList nameSummaryLines(const ComparisonRow& row)
{
    QStringList lines{row.surname + row.givenName + QStringLiteral("  综合评分：") + row.score + QStringLiteral("分")};
    for (GridKind kind : kGridOrder) {
        const int n = row.grids.byKind(kind);
        // A 人格 of 15, for example, gives 人格15： followed by the trimmed reading and luck word for
        // 15.
        lines << QString::fromUtf16(kGridLabels[int(kind)]) + QString::number(n) + QStringLiteral("：") +
                     NumberText(n, NumberField::Reading).trimmed() + NumberText(n, NumberField::LuckWord).trimmed();
    }
    // Added only when threeTalentReading knows the combination.
    if (const auto reading = threeTalentReading(row.threeTalent))
        lines << QStringLiteral("三才") + row.threeTalent + QStringLiteral("：") + reading->yy;
    // Any notes follow a 。, joined by spaces; with none the line ends at 分.
    lines << QStringLiteral("音形义评分：%1分").arg(row.quality) +
                 (row.qualityNotes.isEmpty() ? QString() : QStringLiteral("。") + row.qualityNotes.join(u' '));
    if (!row.source.isEmpty()) lines << QStringLiteral("出处：") + row.source;
    return lines;
}

QString comparisonHtml(const ComparisonDocumentInput& in)
{
    // Tight margins keep a shortlist of a few names on one or two pages.
    QString html = QStringLiteral("<html><head><style>p { margin: 0; } h3 { margin: 0 0 4px 0; } "
                                  ".name { font-weight: bold; margin-top: 6px; }</style></head><body><h3>已选名字比较</h3>");
    for (const QString& line : birthDetailLines(in.birth, in.table)) html += QStringLiteral("<p>") + escaped(line) + QStringLiteral("</p>");
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    // One header per ComparisonColumn value from 0 to kComparisonColumnCount, the same sequence
    // that comparisonCell is asked for in each row.
    for (int c = 0; c < kComparisonColumnCount; ++c) {
        const int percent = wrappingColumnPercent(ComparisonColumn(c));
        html += (percent ? QStringLiteral("<th width=\"%1%\">").arg(percent) : QStringLiteral("<th>")) +
                escaped(comparisonHeader(ComparisonColumn(c))) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    for (const ComparisonRow& row : in.table.rows) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < kComparisonColumnCount; ++c)
            html += (keepsOnOneLine(ComparisonColumn(c)) ? QStringLiteral("<td style=\"white-space: nowrap\">") : QStringLiteral("<td>")) +
                    escaped(comparisonCell(row, ComparisonColumn(c))) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    // The names' summaries two abreast, so that a shortlist of a few names keeps to one or two pages.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    for (size_t i = 0; i < in.table.rows.size(); ++i) {
        // A pair opens on an even index and closes on an odd one or on the last row: three names
        // give rows (0, 1) and (2), the last with a single cell.
        if (i % 2 == 0) html += QStringLiteral("<tr>");
        const QStringList lines = nameSummaryLines(in.table.rows[i]);
        html += QStringLiteral("<td width=\"50%\" valign=\"top\"><p class=\"name\">") + escaped(lines.front()) +
                QStringLiteral("</p><p>");
        for (qsizetype k = 1; k < lines.size(); ++k) html += escaped(lines[k]) + QStringLiteral("<br/>");
        html += QStringLiteral("</p></td>");
        if (i % 2 == 1 || i + 1 == in.table.rows.size()) html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html + QStringLiteral("</body></html>");
}

void paintComparison(const ComparisonDocumentInput& in, QPagedPaintDevice& device)
{
    QTextDocument document;
    // Becomes the default for the whole document, at 9 pt.
    QFont font = printFont();  // every pinyin tone mark
    font.setPointSizeF(kBodyPoints);
    document.setDefaultFont(font);
    document.setHtml(comparisonHtml(in));
    // print paginates the document to the device's page size and margins, so the same HTML serves
    // a PDF and a printer.
    document.print(&device);
}

Expected<Done, QString> writeComparisonPdf(const QString& path, const ComparisonDocumentInput& in)
{
    {
        // Opening the file for writing creates or empties it; the probe closes at the end of this
        // block, before QPdfWriter opens the same path.
        QFile probe(path);  // QPdfWriter says nothing when it cannot write; find out first
        if (!probe.open(QIODevice::WriteOnly)) return unexpected(QStringLiteral("无法写入文件：") + path);
    }
    QPdfWriter writer(path);
    writer.setResolution(kResolutionDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("已选名字比较"));
    writer.setCreator(QStringLiteral("嘉名"));
    // A throw from nameSummaryLines during painting leaves this function as an exception, not as
    // an error value.
    paintComparison(in, writer);
    return Done{};
}
