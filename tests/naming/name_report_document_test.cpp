// The 起名报告书 of one name: what it gathers, and what a reader finds in the PDF (read back with
// pdftotext): the name with the tone marks of its pinyin, each character's gloss, the verse, the
// 音形义 findings, the five grids, the chart with a birth, the program's name and the date, on one
// or two pages.
#include "naming/name_report_document.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <QFile>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

BirthInfo girlBornInGuangzhou()
{
    BirthInfo b;
    b.sex = str("女");
    b.year = QStringLiteral("2024");
    b.month = QStringLiteral("5");
    b.day = QStringLiteral("1");
    b.hour = str("午 12");
    b.minute = QStringLiteral("30");
    b.place = str("广州市（广东省）");
    b.longitude = QStringLiteral("113.26");
    return b;
}

ChartStyle plainStyle()
{
    ChartStyle s;
    s.elements = {Qt::darkGreen, Qt::red, Qt::darkYellow, Qt::darkGray, Qt::blue};
    s.text = Qt::black;
    s.muted = Qt::darkGray;
    s.line = Qt::gray;
    s.highlight = Qt::darkRed;
    s.panel = QColor(0xf4, 0xf0, 0xe8);
    s.font = printFont();
    return s;
}

// The PDF's text as pdftotext reads it, or nothing when the tool is missing.
std::optional<QString> pdfText(const QString& pdf)
{
    const QString extractor = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (extractor.isEmpty()) return std::nullopt;
    QProcess run;
    run.start(extractor, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0) return QString();
    return QString::fromUtf8(run.readAllStandardOutput());
}

// Text as it stands in the PDF: wrapped lines joined, blanks removed.
QString squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s+")));
}

}  // namespace

TEST(NameReportDocument, GathersTheNameTheFindingsTheGridsAndTheChart)
{
    BuiltDbs dbs;
    const NameReportContent c =
        nameReportContent({str("林"), str("宇轩"), str("宇宙洪荒"), girlBornInGuangzhou(), QDate(2026, 12, 13)});
    EXPECT_EQ(c.fullName, str("林宇轩"));
    ASSERT_EQ(c.notes.size(), 3);
    EXPECT_EQ(c.notes[1].pinyin, str("yǔ"));
    EXPECT_EQ(toneNames(c.notes), str("阳平 · 上声 · 阴平"));
    EXPECT_EQ(c.findings.size(), kQualityCheckCount);
    EXPECT_EQ(c.row.characters.size(), size_t(3));
    EXPECT_EQ(c.grids.values, FiveGridsOf(str("林"), str("宇轩")));
    ASSERT_GE(c.gridLines.size(), 6);
    EXPECT_TRUE(c.gridLines.front().startsWith(str("天格"))) << c.gridLines.front().toStdString();
    EXPECT_TRUE(c.gridLines.back().startsWith(str("三才"))) << c.gridLines.back().toStdString();
    EXPECT_TRUE(c.birthLines.join(u'\n').contains(str("出生地：广州市（广东省）（东经113.26°）")));
    EXPECT_TRUE(c.birthLines.join(u'\n').contains(str("八字：甲辰 戊辰")));
    ASSERT_TRUE(c.chart.has_value());
    EXPECT_EQ(c.source, str("宇宙洪荒"));

    const NameReportContent noBirth = nameReportContent({str("王"), str("明"), {}, std::nullopt, QDate(2026, 1, 2)});
    EXPECT_TRUE(noBirth.birthLines.isEmpty());
    EXPECT_FALSE(noBirth.chart.has_value());
}

TEST(NameReportDocument, ThePrintFontDrawsEveryToneMark)
{
    // Drawn, not only listed: a font may map a character to an empty glyph.
    for (QChar c : str("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü林")) {
        QPainterPath path;
        path.addText(QPointF(), printFont(), QString(c));
        EXPECT_FALSE(path.isEmpty()) << QString(c).toStdString();
    }
}

TEST(NameReportDocument, ThePdfReadsBackOnOneOrTwoPages)
{
    BuiltDbs dbs;
    const struct { const char* surname; const char* given; const char* source; bool birth; const char* why; } cases[] = {
        {"林", "宇轩", "", true, "with a birth: the chart is printed"},
        {"欧阳", "若溪", "溯洄从之，道阻且长。", false, "a poem name without a birth"},
        {"吕", "绿", "", true, "ǚ in the reading"},
    };
    for (const auto& c : cases) {
        const std::optional<BirthInfo> birth = c.birth ? std::optional(girlBornInGuangzhou()) : std::nullopt;
        const NameReportContent content = nameReportContent({str(c.surname), str(c.given), str(c.source), birth, QDate(2026, 12, 13)});
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("报告.pdf"));
        ASSERT_TRUE(writeNameReportPdf(pdf, content, plainStyle()).hasValue()) << c.why;
        const auto read = pdfText(pdf);
        if (!read) GTEST_SKIP() << "pdftotext (Debian poppler-utils) is not installed";
        const QString text = *read;
        const QString flat = squeezed(text);

        EXPECT_LE(text.count(u'\f'), 2) << c.why << "\n" << text.toStdString();
        EXPECT_TRUE(flat.contains(str("嘉名"))) << c.why;
        EXPECT_TRUE(flat.contains(str("起名报告书"))) << c.why;
        EXPECT_TRUE(flat.contains(str("2026年12月13日"))) << c.why;
        for (const CharacterNote& n : content.notes) {
            EXPECT_TRUE(flat.contains(n.character)) << c.why;
            EXPECT_TRUE(text.contains(n.pinyin)) << c.why << " " << n.pinyin.toStdString();
        }
        // A long gloss or reading wraps beside other columns: its first line is what stays whole.
        for (const ComparedCharacter& ch : content.row.characters)
            if (!ch.gloss.isEmpty()) EXPECT_TRUE(flat.contains(squeezed(ch.gloss).left(8))) << c.why << " " << ch.gloss.toStdString();
        for (const QualityFinding& f : content.findings)
            EXPECT_TRUE(flat.contains(squeezed(f.sentence))) << c.why << " " << f.sentence.toStdString();
        for (const char* grid : {"天格", "人格", "地格", "总格", "外格"}) EXPECT_TRUE(flat.contains(str(grid))) << c.why;
        for (const QString& line : content.gridLines) EXPECT_TRUE(flat.contains(squeezed(line).left(8))) << c.why << " " << line.toStdString();
        if (*c.source) EXPECT_TRUE(flat.contains(squeezed(str(c.source)))) << c.why;
        EXPECT_EQ(flat.contains(str("八字命盘")), c.birth) << c.why;
        if (c.birth) {
            EXPECT_TRUE(flat.contains(str("出生地：广州市"))) << c.why;
            for (const PillarView& p : content.chart->pillars) EXPECT_TRUE(flat.contains(p.nayin)) << c.why;
        }
    }
}
