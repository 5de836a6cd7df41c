/*
 * Sends one name's report either to a PDF file the user names or to a printer the user chooses.
 * Both routes build the content with nameReportContent and the paper chart style from the print
 * font, so the file and the printout share one layout. Writing and painting run through runAction,
 * and saving reports the absolute path.
 */
#include "name_report_output.h"

#include "app/element_colours.h"
#include "app/notice.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

QString savedFileNotice(const QString& what, const QString& path)
{
    // The path is made absolute and shown with the system's separators, so a relative choice still
    // tells where the file is.
    return what + QStringLiteral("已保存到：\n") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void saveNameReportPdf(QWidget* parent, const NameReportDocumentInput& in, const FilePathAsker& askSavePath)
{
    // The suggested file name is the trimmed surname and given name followed by 起名报告书.pdf.
    const QString name = in.surname.trimmed() + in.givenName.trimmed();
    QString path = askSavePath(parent, QStringLiteral("保存起名报告书"), name + QStringLiteral("起名报告书.pdf"),
                               QStringLiteral("PDF 文件 (*.pdf)"));
    if (path.isEmpty()) return;
    path = withSuffix(path, QStringLiteral(".pdf"));
    runAction(parent, [&] {
        const auto written = writeNameReportPdf(path, nameReportContent(in), paperChartStyle(printFont()));
        showNotice(parent, written ? savedFileNotice(QStringLiteral("起名报告书"), path) : written.error());
    });
}

void printNameReport(QWidget* parent, const NameReportDocumentInput& in)
{
    QPrinter printer(QPrinter::HighResolution);
    // A4 portrait is set before the dialog, so the dialog opens on those settings, which the user
    // may still change.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(in.surname.trimmed() + in.givenName.trimmed() + QStringLiteral("起名报告书"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印起名报告书"));
    if (dialog.exec() != QDialog::Accepted) return;
    runAction(parent, [&] { paintNameReport(nameReportContent(in), printer, paperChartStyle(printFont())); });
}
