/*
 * Turns one name into a paginated report on any QPagedPaintDevice. nameReportContent gathers every
 * value first: it reuses compareNames for a single-row table, judges the name's quality again for
 * its per-character notes and findings, and casts the birth chart when a birth is given. blocksOf
 * then turns the content into a list of Blocks, each carrying a height measured at the page width
 * and a closure that paints it. place assigns each block a page and a top, keeping headings with
 * the block after them. paintNameReport draws every page's frame and then the blocks, calling
 * newPage whenever the page changes. All sizes are multiples of u, the font's line height measured
 * on the device, so the layout scales with the device's resolution.
 */
#include "name_report_document.h"

#include "calendar/missing_elements.h"
#include "naming/comparison_document.h"
#include "naming/drawing/bazi_chart_drawing.h"
#include "naming/drawing/five_grids_drawing.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <vector>

namespace {

constexpr int kResolutionDpi = 300;
constexpr qreal kBodyPoints = 10.5;
constexpr qreal kMarginMm = 16;
const QString kProgram = QStringLiteral("嘉名");
const QString kTitle = QStringLiteral("起名报告书");

QString dateText(const QDate& d)
{
    return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
}

// One piece of the page: its height at the page's width, and how to paint it into a rectangle.
struct Block {
    // Must equal the height the paint closure fills, because place stacks blocks by this value
    // alone.
    qreal height = 0;
    std::function<void(QPainter&, const QRectF&)> paint;
    // When set, place breaks before this block unless it fits together with the block that follows
    // it.
    bool keepWithNext = false;  // a section heading stays with what follows it
};

// Measures on the target device, so u and textHeight are in that device's units (dots at the PDF
// writer's resolution).
class Layout {
public:
    Layout(QPaintDevice& device, const ChartStyle& style) : device_(device), style_(style)
    {
        u = QFontMetricsF(style.font, &device).height();
        width = device.width();
    }

    qreal u = 0, width = 0;

    QFont font(qreal scale, bool bold = false) const { return scaledFont(style_.font, scale, bold); }
    qreal textHeight(const QString& text, const QFont& f, qreal w) const
    {
        // The 1e7 height leaves room to wrap without limit, so the result is the full wrapped
        // height at width w.
        return QFontMetricsF(f, &device_).boundingRect(QRectF(0, 0, w, 1e7), Qt::TextWordWrap, text).height();
    }

private:
    QPaintDevice& device_;
    const ChartStyle& style_;
};

void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c,
              int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, text);
}

Block heading(const Layout& l, const ChartStyle& s, const QString& text)
{
    Block b;
    // A fixed 2.2u: the accent bar and the title sit from 0.6–0.75u down, and the rule is drawn
    // just above the bottom edge.
    b.height = 2.2 * l.u;
    b.keepWithNext = true;
    const QFont f = l.font(1.25, true);
    b.paint = [f, s, text, u = l.u](QPainter& p, const QRectF& r) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.highlight);
        p.drawRect(QRectF(r.left(), r.top() + 0.75 * u, 0.25 * u, 1.1 * u));
        drawText(p, QRectF(r.left() + 0.6 * u, r.top() + 0.6 * u, r.width(), 1.4 * u), text, f, s.text,
                 Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(QPen(s.line, 0.6));
        p.drawLine(QPointF(r.left(), r.bottom() - 0.05 * u), QPointF(r.right(), r.bottom() - 0.05 * u));
    };
    return b;
}

Block paragraph(const Layout& l, const ChartStyle& s, const QString& text, qreal scale = 1.0, qreal indent = 0,
                int align = Qt::AlignLeft)
{
    Block b;
    const QFont f = l.font(scale);
    // The measuring width l.width - indent matches the rectangle that paint shrinks by indent.
    // Changing one without the other would clip text or leave gaps. The extra 0.35u spaces
    // paragraphs apart.
    b.height = l.textHeight(text, f, l.width - indent) + 0.35 * l.u;
    b.paint = [f, s, text, indent, align](QPainter& p, const QRectF& r) {
        drawText(p, r.adjusted(indent, 0, 0, 0), text, f, s.text, align | Qt::AlignTop | Qt::TextWordWrap);
    };
    return b;
}

// The name large, each character with its reading above it; the tones and the scores under it.
Block nameBlock(const Layout& l, const ChartStyle& s, const NameReportContent& c)
{
    const QFont big = l.font(3.4, true);
    const QFont reading = l.font(1.5);
    const qreal cell = 5.2 * l.u;
    Block b;
    // The five bands are a 1.2u top gap, 2.0u of pinyin, 4.4u for the characters, then 1.6u each
    // for the tones and the scores. The paint code below uses the same offsets, e.g. under = top +
    // 2.0u + 4.4u.
    b.height = 1.2 * l.u + 2.0 * l.u + 4.4 * l.u + 1.6 * l.u + 1.6 * l.u;
    const QString tones = QStringLiteral("声调：") + toneNames(c.notes);
    const QString scores = QStringLiteral("综合评分 %1分　　音形义 %2分　　三才 %3")
                               .arg(c.row.score)
                               .arg(c.row.quality)
                               .arg(c.row.threeTalent);
    // Lays out the characters from notes, not from row.characters. Each takes a 5.2u cell and the
    // row is centred, e.g. three characters span 15.6u starting 7.8u left of centre.
    b.paint = [=, notes = c.notes, u = l.u](QPainter& p, const QRectF& r) {
        const qreal total = cell * notes.size();
        qreal x = r.center().x() - total / 2;
        const qreal top = r.top() + 1.2 * u;
        for (const CharacterNote& n : notes) {
            drawText(p, QRectF(x, top, cell, 2.0 * u), n.pinyin, reading, s.muted, Qt::AlignCenter);
            drawText(p, QRectF(x, top + 2.0 * u, cell, 4.4 * u), n.character, big, s.text, Qt::AlignCenter);
            x += cell;
        }
        const qreal under = top + 6.4 * u;
        drawText(p, QRectF(r.left(), under, r.width(), 1.6 * u), tones, scaledFont(big, 0.3), s.muted, Qt::AlignCenter);
        drawText(p, QRectF(r.left(), under + 1.6 * u, r.width(), 1.6 * u), scores, scaledFont(big, 0.32, true), s.text,
                 Qt::AlignCenter);
    };
    return b;
}

// A framed panel of lines: the birth details.
Block panel(const Layout& l, const ChartStyle& s, const QStringList& lines)
{
    const QFont f = l.font(1.0);
    const QString text = lines.join(u'\n');
    Block b;
    // The text is measured 2u narrower because paint insets it by u on each side. The 1.6u adds
    // the box's 0.4u/0.2u outer gaps and the text's 0.5u/0.3u inner padding, plus some spare.
    b.height = l.textHeight(text, f, l.width - 2 * l.u) + 1.6 * l.u;
    b.paint = [=, u = l.u](QPainter& p, const QRectF& r) {
        const QRectF box = r.adjusted(0, 0.4 * u, 0, -0.2 * u);
        p.setPen(QPen(s.line, 0.6));
        p.setBrush(s.panel);
        p.drawRoundedRect(box, 0.4 * u, 0.4 * u);
        drawText(p, box.adjusted(u, 0.5 * u, -u, -0.3 * u), text, f, s.text);
    };
    return b;
}

// One character of the name: the character large, its reading, element and strokes, its gloss.
Block characterRow(const Layout& l, const ChartStyle& s, const ComparedCharacter& ch, const QString& reading)
{
    const QFont big = l.font(2.2, true);
    const QFont body = l.font(1.0);
    const qreal charWidth = 3.4 * l.u, factsWidth = 9.5 * l.u;
    const QString gloss = ch.gloss.isEmpty() ? QStringLiteral("（字库未收释义）") : ch.gloss;
    // The position in 木火土金水 picks the character's colour from s.elements. indexOf gives -1 for an
    // empty element, which qMax turns into 0, but the paint code uses s.text in that case anyway.
    const int element = qMax(0, int(QStringLiteral("木火土金水").indexOf(ch.element)));
    Block b;
    // The height is at least 3.0u so the large character and its two fact lines fit, even for a
    // one-line gloss. The gloss is measured in the width left after the character and facts
    // columns.
    b.height = std::max(3.0 * l.u, l.textHeight(gloss, body, l.width - charWidth - factsWidth) + 0.8 * l.u);
    b.paint = [=, u = l.u](QPainter& p, const QRectF& r) {
        drawText(p, QRectF(r.left(), r.top(), charWidth, 2.8 * u), ch.character, big,
                 ch.element.isEmpty() ? s.text : s.elements[size_t(element)], Qt::AlignCenter);
        drawText(p, QRectF(r.left() + charWidth, r.top() + 0.3 * u, factsWidth, 1.2 * u), reading, body, s.text,
                 Qt::AlignLeft | Qt::AlignTop);
        const QString facts = (ch.element.isEmpty() ? QString() : QStringLiteral("五行") + ch.element + QStringLiteral("　")) +
                              QString::number(ch.strokes) + QStringLiteral("画");
        drawText(p, QRectF(r.left() + charWidth, r.top() + 1.5 * u, factsWidth, 1.2 * u), facts, scaledFont(body, 0.92),
                 s.muted, Qt::AlignLeft | Qt::AlignTop);
        drawText(p, QRectF(r.left() + charWidth + factsWidth, r.top() + 0.3 * u, r.width() - charWidth - factsWidth, r.height()),
                 gloss, body, s.text);
    };
    return b;
}

Block findingRow(const Layout& l, const ChartStyle& s, const QualityFinding& f)
{
    const QFont body = l.font(1.0);
    const qreal labelWidth = 5.0 * l.u;
    Block b;
    b.height = l.textHeight(f.sentence, body, l.width - labelWidth) + 0.45 * l.u;
    // Passed checks show a tick in s.elements[0]. Failed ones show an exclamation mark in the
    // highlight colour.
    const QString label = (f.passed ? QStringLiteral("✓ ") : QStringLiteral("！")) + qualityCheckName(f.check);
    b.paint = [=, u = l.u](QPainter& p, const QRectF& r) {
        drawText(p, QRectF(r.left(), r.top(), labelWidth, 1.4 * u), label, scaledFont(body, 1.0, true),
                 f.passed ? s.elements[0] : s.highlight, Qt::AlignLeft | Qt::AlignTop);
        drawText(p, QRectF(r.left() + labelWidth, r.top(), r.width() - labelWidth, r.height()), f.sentence, body, s.text);
    };
    return b;
}

// The diagram at the left, each grid's reading at its right.
Block gridsBlock(const Layout& l, const ChartStyle& s, QPaintDevice& device, const NameReportContent& c)
{
    const QSizeF diagram = fiveGridsDrawingSize(c.grids, s, &device);
    const QFont body = l.font(0.95);
    const QString text = c.gridLines.join(u'\n');
    const qreal textWidth = l.width - diagram.width() - l.u;
    Block b;
    // The taller of the diagram and the grid text decides the height. The text is measured in the
    // width to the right of the diagram, less a u gap.
    b.height = std::max(diagram.height(), l.textHeight(text, body, textWidth)) + 0.8 * l.u;
    b.paint = [=, grids = c.grids, u = l.u](QPainter& p, const QRectF& r) {
        paintFiveGrids(p, QRectF(r.left(), r.top() + 0.4 * u, diagram.width(), diagram.height()), grids, s);
        drawText(p, QRectF(r.left() + diagram.width() + u, r.top() + 0.6 * u, textWidth, r.height()), text, body, s.text);
    };
    return b;
}

Block chartBlock(const Layout& l, const ChartStyle& s, QPaintDevice& device, const BaziChartView& view)
{
    // The chart is at most 34u wide and is centred on the page. Its height is asked for at that
    // width.
    const qreal w = std::min(l.width, 34 * l.u);
    Block b;
    b.height = baziChartHeight(s, w, &device) + 0.8 * l.u;
    b.paint = [=, u = l.u](QPainter& p, const QRectF& r) {
        paintBaziChart(p, QRectF(r.center().x() - w / 2, r.top() + 0.4 * u, w, r.height()), view, s);
    };
    return b;
}

// Fixes the report's order. The birth panel, the source section and the chart section appear only
// when their content exists. The 字义, 音形义 and 五格 sections always appear, and so does the closing
// disclaimer.
std::vector<Block> blocksOf(const NameReportContent& c, QPaintDevice& device, const ChartStyle& s)
{
    const Layout l(device, s);
    std::vector<Block> blocks;
    blocks.push_back(nameBlock(l, s, c));
    if (!c.birthLines.isEmpty()) blocks.push_back(panel(l, s, c.birthLines));

    blocks.push_back(heading(l, s, QStringLiteral("字义")));
    for (size_t k = 0; k < c.row.characters.size(); ++k)
        blocks.push_back(characterRow(l, s, c.row.characters[k],
                                      k < size_t(c.notes.size()) ? c.notes[qsizetype(k)].pinyin : c.row.characters[k].pinyin));
    if (!c.source.isEmpty()) {
        blocks.push_back(heading(l, s, QStringLiteral("出处")));
        blocks.push_back(paragraph(l, s, c.source, 1.35, 0, Qt::AlignHCenter));
    }
    blocks.push_back(heading(l, s, QStringLiteral("音形义评析　%1分").arg(c.row.quality)));
    for (const QualityFinding& f : c.findings) blocks.push_back(findingRow(l, s, f));
    blocks.push_back(heading(l, s, QStringLiteral("五格数理")));
    blocks.push_back(gridsBlock(l, s, device, c));
    if (c.chart) {
        blocks.push_back(heading(l, s, QStringLiteral("八字命盘")));
        blocks.push_back(chartBlock(l, s, device, *c.chart));
    }
    blocks.push_back(paragraph(l, s, QStringLiteral("以上内容依传统姓名学与命理方法推算，仅供参考。"), 0.85, 0, Qt::AlignHCenter));
    return blocks;
}

// The page each block starts on, and its top; a heading moves to the next page with its block.
struct Placed {
    int page;
    qreal top;
};

// Blocks are never split. A block that needs more room than remains starts a new page. The y > top
// test keeps a block that is taller than a whole page on the current page rather than opening
// empty pages forever.
std::vector<Placed> place(const std::vector<Block>& blocks, qreal top, qreal bottom)
{
    std::vector<Placed> placed(blocks.size());
    int page = 0;
    qreal y = top;
    for (size_t i = 0; i < blocks.size(); ++i) {
        qreal need = blocks[i].height;
        // need covers only the next block, so a heading followed by a block that itself overflows
        // still moves to the next page with it.
        if (blocks[i].keepWithNext && i + 1 < blocks.size()) need += blocks[i + 1].height;
        if (y + need > bottom && y > top) {
            ++page;
            y = top;
        }
        placed[i] = {page, y};
        y += blocks[i].height;
    }
    return placed;
}

// The header text sits in a 1.8u band with a rule at 2.0u, and the footer text sits in the last
// 1.3u with a rule at 1.5u from the bottom. paintNameReport keeps blocks between 2.8u from the top
// and 2.0u from the bottom to clear both. number and count are 1-based.
void paintFrame(QPainter& p, const QRectF& page, qreal u, const ChartStyle& s, const QDate& today, int number, int count)
{
    drawText(p, QRectF(page.left(), page.top(), page.width(), 1.8 * u), kProgram, scaledFont(s.font, 1.3, true), s.highlight,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(page.left(), page.top(), page.width(), 1.8 * u), kTitle, scaledFont(s.font, 1.3, true), s.text,
             Qt::AlignHCenter | Qt::AlignVCenter);
    drawText(p, QRectF(page.left(), page.top(), page.width(), 1.8 * u), dateText(today), scaledFont(s.font, 0.9), s.muted,
             Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(s.text, 1.2));
    p.drawLine(QPointF(page.left(), page.top() + 2.0 * u), QPointF(page.right(), page.top() + 2.0 * u));
    p.setPen(QPen(s.line, 0.6));
    p.drawLine(QPointF(page.left(), page.bottom() - 1.5 * u), QPointF(page.right(), page.bottom() - 1.5 * u));
    const QRectF foot(page.left(), page.bottom() - 1.3 * u, page.width(), 1.3 * u);
    drawText(p, foot, kProgram + QStringLiteral(" · ") + kTitle + QStringLiteral(" · 生成于") + dateText(today),
             scaledFont(s.font, 0.85), s.muted, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, foot, QStringLiteral("第 %1 页 / 共 %2 页").arg(number).arg(count), scaledFont(s.font, 0.85), s.muted,
             Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

QFont printFont()
{
    QFont font;
    // Latin first: WenQuanYi Micro Hei lists ǎ ǐ ǒ ǔ ǚ but draws them empty, so pinyin comes from
    // DejaVu Sans, which draws every tone mark; the characters, which it lacks, from the CJK fonts.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("AR PL UMing CN")});
    font.setPointSizeF(kBodyPoints);
    return font;
}

QString toneNames(const QList<CharacterNote>& notes)
{
    static const QString kNames[] = {QStringLiteral("轻声"), QStringLiteral("阴平"), QStringLiteral("阳平"),
                                     QStringLiteral("上声"), QStringLiteral("去声")};
    QStringList names;
    // Only the part before the first '/' is read, so a multi-reading entry is named by its first
    // reading. The clamp keeps the index inside the five names, with 0 meaning 轻声.
    for (const CharacterNote& n : notes) names << kNames[std::clamp(toneOfSyllable(n.pinyin.section(u'/', 0, 0)), 0, 4)];
    return names.join(QStringLiteral(" · "));
}

NameReportContent nameReportContent(const NameReportDocumentInput& in)
{
    NameReportContent c;
    const QString surname = in.surname.trimmed(), given = in.givenName.trimmed();
    c.fullName = surname + given;
    c.source = in.source.trimmed();
    c.today = in.today;
    std::optional<QString> missing;
    std::optional<BaziChart> chart;
    // missing is set only when the birth chart can be cast, so an uncastable birth produces no 补缺
    // verdict.
    if (in.birth) {
        if (const auto cast = CastBirthChart(*in.birth)) {
            chart = *cast;
            missing = MissingElementsOf(*cast);
        }
    }
    const std::optional<ChildSex> sex = in.birth ? childSexOf(in.birth->sex) : std::nullopt;
    // Passing exactly one name returns exactly one row, which is what makes front() valid.
    const ComparisonTable table = compareNames({ShortlistName{surname, given, c.source, {}}}, missing, sex);
    c.row = table.rows.front();
    // Judged again here, rather than taken from the row, to keep the per-character notes and the
    // full findings list, passed ones included, that the row does not store.
    const QualityJudgement judgement = QualityJudge::forName(surname, given, sex).judge(given);
    c.notes = judgement.characters;
    c.findings = judgement.findings;
    QStringList summary = nameSummaryLines(c.row);
    // Keep the grids and 三才 of the summary: its first line (the score) and the last ones (音形义,
    // 出处) have their own places on the page.
    for (const QString& line : summary)
        if (!line.startsWith(c.fullName) && !line.startsWith(QStringLiteral("音形义")) && !line.startsWith(QStringLiteral("出处")))
            c.gridLines << line;
    c.grids = FiveGridsDiagramOf(surname, given);
    if (in.birth) {
        // Birth lines are added for any birth, and the 名字补缺 line only when the chart was cast.
        c.birthLines = birthDetailLines(in.birth, table);
        if (chart) {
            // The view is built for today's year, the year the header's comment gives for the
            // luck.
            const BaziChartView view = BaziChartViewOf(*chart, in.today.year());
            if (!c.row.supplies.isEmpty()) c.birthLines << QStringLiteral("名字补缺：") + c.row.supplies;
            c.chart = view;
        }
    }
    return c;
}

int paintNameReport(const NameReportContent& content, QPagedPaintDevice& device, ChartStyle style)
{
    // style is taken by value, so replacing its font does not touch the caller's style.
    style.font = printFont();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same font and device as blocksOf uses, so this u matches the one the blocks were
    // measured with.
    const qreal u = QFontMetricsF(style.font, &device).height();
    const QRectF page(0, 0, device.width(), device.height());
    const std::vector<Block> blocks = blocksOf(content, device, style);
    const qreal top = page.top() + 2.8 * u, bottom = page.bottom() - 2.0 * u;
    const std::vector<Placed> placed = place(blocks, top, bottom);
    // All blocks are placed before anything is painted, so every footer can show the total page
    // count.
    const int pages = placed.empty() ? 1 : placed.back().page + 1;
    int current = 0;
    // The device is already on its first page when painting starts, so only later pages need
    // newPage.
    paintFrame(painter, page, u, style, content.today, 1, pages);
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (placed[i].page != current) {
            device.newPage();
            current = placed[i].page;
            paintFrame(painter, page, u, style, content.today, current + 1, pages);
        }
        blocks[i].paint(painter, QRectF(page.left(), placed[i].top, page.width(), blocks[i].height));
    }
    return pages;
}

Expected<Done, QString> writeNameReportPdf(const QString& path, const NameReportContent& content, const ChartStyle& style)
{
    {
        // Opening for writing also truncates any existing file. The inner scope closes the probe
        // before QPdfWriter opens the same path.
        QFile probe(path);  // QPdfWriter says nothing when it cannot write; find out first
        if (!probe.open(QIODevice::WriteOnly)) return unexpected(QStringLiteral("无法写入文件：") + path);
    }
    QPdfWriter writer(path);
    // At 300 dpi, u and all layout sizes are in dots of that resolution.
    writer.setResolution(kResolutionDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    writer.setTitle(content.fullName + kTitle);
    writer.setCreator(kProgram);
    paintNameReport(content, writer, style);
    return Done{};
}
