/*
 * Fills and drives the comparison dialog. setComparison casts the birth chart for its lacking
 * elements, builds the comparison table into document_, and hands that table to the model, which
 * the view shows through a sorting proxy. Every export, print and report action afterwards reads
 * document_, so setComparison must run before the buttons have anything to work on. Rows picked in
 * the view are mapped back through the proxy before they index document_.table.rows. File writing
 * and painting run through runAction, and each outcome is reported with showNotice.
 */
#include "compare_window.h"

#include "app/frm_name_main.h"
#include "app/naming/comparison_model.h"
#include "app/naming/name_report_output.h"
#include "app/notice.h"
#include "app/window_opening.h"
#include "calendar/missing_elements.h"

#include <QBoxLayout>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace {

// The window title, the base name offered for the exported CSV and PDF, and the print job's
// document name.
const QString kCaption = QStringLiteral("比较已选");

}  // namespace

CompareWindow::CompareWindow(QWidget* parent)
    : QDialog(parent), model_(new ComparisonModel(this)), sorted_(new QSortFilterProxyModel(this))
{
    setWindowTitle(kCaption);
    resize(1000, 420);
    auto* column = new QVBoxLayout(this);

    birthLabel = new QLabel(this);
    birthLabel->setObjectName(QStringLiteral("birthLabel"));
    column->addWidget(birthLabel);

    sorted_->setSourceModel(model_);
    // The proxy compares the model's kSortRole values, not the displayed text.
    sorted_->setSortRole(ComparisonModel::kSortRole);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("comparisonTable"));
    table->setModel(sorted_);
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder);  // shortlist order until a header is clicked
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableView::doubleClicked, this, &CompareWindow::openAnalysisOfRow);
    column->addWidget(table, 1);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addStretch(1);
    auto add = [&](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        // Without auto-default, pressing Enter in the dialog does not click whichever button has
        // focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    exportTableButton = add("exportTableButton", QStringLiteral("导出表格"));
    exportPdfButton = add("exportPdfButton", QStringLiteral("导出PDF"));
    printButton = add("printButton", QStringLiteral("打印"));
    reportButton = add("reportButton", QStringLiteral("起名报告书"));
    reportButton->setToolTip(QStringLiteral("把选中的名字的起名报告书保存为 PDF"));
    closeButton = add("closeButton", QStringLiteral("关闭"));
    connect(exportTableButton, &QPushButton::clicked, this, &CompareWindow::exportTable);
    connect(exportPdfButton, &QPushButton::clicked, this, &CompareWindow::exportPdf);
    connect(printButton, &QPushButton::clicked, this, &CompareWindow::printComparison);
    connect(reportButton, &QPushButton::clicked, this, &CompareWindow::saveReportOfSelected);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void CompareWindow::setComparison(const std::vector<ShortlistName>& names, const std::optional<BirthInfo>& birth)
{
    std::optional<QString> missing;
    // missing stays empty when there is no birth or the chart cannot be cast, so compareNames then
    // gets nullopt for the lacking elements.
    if (birth)
        if (const auto lacking = ComputeMissingElements(*birth)) missing = *lacking;
    document_.birth = birth;
    // No birth, or a sex childSexOf does not recognise, gives nullopt.
    const auto sex = birth ? childSexOf(birth->sex) : std::nullopt;
    // The model, column widths and label below read document_.table after runAction returns, so
    // they show whatever the table holds then.
    runAction(this, [&] { document_.table = compareNames(names, missing, sex); });
    model_->setTable(document_.table);
    table->resizeColumnsToContents();
    // The birth details are joined by an ideographic space into one line above the table.
    birthLabel->setText(birthDetailLines(birth, document_.table).join(QStringLiteral("　")));
}

void CompareWindow::exportTable()
{
    QString path = askSavePath(this, QStringLiteral("导出表格"), kCaption + QStringLiteral(".csv"),
                               QStringLiteral("CSV 表格 (*.csv)"));
    if (path.isEmpty()) return;
    // The path passes through withSuffix with .csv before opening, and both notices name that
    // final path.
    path = withSuffix(path, QStringLiteral(".csv"));
    QSaveFile file(path);
    // QSaveFile writes elsewhere and replaces the target only on commit, so a failed open, write
    // or commit leaves any earlier file untouched and shows the same notice.
    if (!file.open(QIODevice::WriteOnly) || file.write(comparisonCsv(document_.table)) < 0 || !file.commit())
        showNotice(this, QStringLiteral("无法写入文件：") + path);
    else
        showNotice(this, savedFileNotice(QStringLiteral("比较表格"), path));
}

void CompareWindow::exportPdf()
{
    QString path = askSavePath(this, QStringLiteral("导出PDF"), kCaption + QStringLiteral(".pdf"),
                               QStringLiteral("PDF 文件 (*.pdf)"));
    if (path.isEmpty()) return;
    path = withSuffix(path, QStringLiteral(".pdf"));
    runAction(this, [&] {
        const auto written = writeComparisonPdf(path, document_);
        // On failure the notice shows the writer's own error text instead of the saved path.
        showNotice(this, written ? savedFileNotice(QStringLiteral("比较PDF"), path) : written.error());
    });
}

void CompareWindow::printComparison()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(kCaption);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印"));
    // Cancelling the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    runAction(this, [&] { paintComparison(document_, printer); });
}

void CompareWindow::saveReportOfSelected()
{
    const QModelIndexList picked = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList();
    // With nothing selected, a table of exactly one row uses row 0; an empty or longer table gives
    // -1 and the notice. A selected row is mapped through the proxy: after sorting, view row 0 may
    // be source row 2, and row 2 is what indexes document_.table.rows.
    const int row = picked.isEmpty() ? (document_.table.rows.size() == 1 ? 0 : -1) : sorted_->mapToSource(picked.front()).row();
    if (row < 0 || row >= int(document_.table.rows.size())) {
        showNotice(this, QStringLiteral("请先在表中选中一个名字"));
        return;
    }
    const ComparisonRow& name = document_.table.rows[size_t(row)];
    // The report is dated today and carries the birth stored with the table, which may be empty.
    saveNameReportPdf(this, {name.surname, name.givenName, name.source, document_.birth, QDate::currentDate()}, askSavePath);
}

void CompareWindow::openAnalysisOfRow(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // The double-clicked index belongs to the proxy; only the source row matches
    // document_.table.rows.
    const int row = sorted_->mapToSource(index).row();
    if (row < 0 || row >= int(document_.table.rows.size())) return;
    const ComparisonRow& name = document_.table.rows[size_t(row)];
    // Without birth details, value_or passes the fields of a default BirthInfo.
    const BirthInfo birth = document_.birth.value_or(BirthInfo{});
    // The lunar flag goes as 1 for a lunar birth and 0 otherwise; after it the time runs minute,
    // hour, day, month.
    TFrmNameMain::ShowNameAnalysis(this, name.surname, birth.sex.trimmed(), birth.year, name.givenName,
                                   birth.isLunar() ? 1 : 0, birth.minute, birth.hour, birth.day, birth.month);
}

CompareWindow* openCompareWindow(QWidget* launcher, const std::vector<ShortlistName>& names,
                                 const std::optional<BirthInfo>& birth)
{
    // The lambda fills the window with the names and birth before openOwnedWindow returns it.
    return openOwnedWindow<CompareWindow>(launcher, Qt::ApplicationModal,
                                          [&](CompareWindow& window) { window.setComparison(names, birth); });
}
