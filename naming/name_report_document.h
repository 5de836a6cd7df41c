// The 起名报告书 of one name: a printout a family keeps. The name large with the pinyin of each
// character above it, the scores, the birth and what the chart lacks, each character's meaning,
// the verse the name comes from, the 音形义 findings, the five grids diagram and, with a birth, the
// chart; on one or two A4 pages with the program's name, the date and page numbers. The content is
// gathered first (values a test reads), then laid out on any paged device: a PDF file or a printer.
#pragma once

#include "calendar/bazi_chart_view.h"
#include "data/birth_info.h"
#include "data/expected.h"
#include "naming/drawing/chart_style.h"
#include "naming/name_comparison.h"
#include "naming/quality/judge.h"
#include "numerology/five_grids_diagram.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QPagedPaintDevice;

struct NameReportDocumentInput {
    QString surname, givenName;
    QString source;                  // the verse of a poem name; empty for others
    std::optional<BirthInfo> birth;  // nothing when no birth is given
    QDate today;                     // the date printed on the report, and the year of the luck
};

struct NameReportContent {
    QString fullName;
    ComparisonRow row;                   // score, characters with pinyin, element, strokes and gloss
    QList<CharacterNote> notes;          // the judgement's reading of each character (tone marks)
    QList<QualityFinding> findings;      // the six 音形义 checks
    QStringList gridLines;               // 天格8：… each grid with its reading, and 三才
    FiveGridsDiagram grids;
    QStringList birthLines;              // 出生, 出生地, 八字五行, 补缺; empty without a birth
    std::optional<BaziChartView> chart;  // with a birth that can be cast
    QString source;
    QDate today;
};

// Gathers the content. Throws ActionAbandoned or DbError as the name reports do when a knowledge
// file cannot be read; a birth that cannot be cast leaves the chart out.
NameReportContent nameReportContent(const NameReportDocumentInput& in);

// The type of the printout: a font that holds every pinyin tone mark (ǎ ǔ ǚ …) and the characters.
QFont printFont();

// The tone names of a pinyin syllable list: 阴平 阳平 上声 去声 轻声.
QString toneNames(const QList<CharacterNote>& notes);

// Lays the report out on device's pages in style (its font is replaced by printFont()); gives the
// number of pages. Needs a QGuiApplication.
int paintNameReport(const NameReportContent& content, QPagedPaintDevice& device, ChartStyle style);

// Writes an A4 portrait PDF; the error text is ready to show.
Expected<Done, QString> writeNameReportPdf(const QString& path, const NameReportContent& content, const ChartStyle& style);
