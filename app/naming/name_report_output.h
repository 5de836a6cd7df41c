// Where the 起名报告书 of one name goes: a PDF file the user picks, or a printer. The analysis
// window, the compare window and the 已选名字 lists all come here, so the report is the same from
// every place and saving always says where the file went.
#pragma once

#include "app/file_path_asker.h"
#include "naming/name_report_document.h"

class QWidget;

// Asks for a path and writes the PDF; tells the user where it went, or why it could not be written.
void saveNameReportPdf(QWidget* parent, const NameReportDocumentInput& in, const FilePathAsker& askSavePath);
// The printer dialog, then the report on the chosen printer.
void printNameReport(QWidget* parent, const NameReportDocumentInput& in);
// The notice after a file is written: "已保存到：" and the path in the system's own form.
QString savedFileNotice(const QString& what, const QString& path);
