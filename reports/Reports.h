#pragma once
// Printing, as the main window and scripts use it. Every command works on
// the report of the page on show, which the page declares
// (CalculatorPage::reportDeclaration): the main menu, the placeholder page
// and a schedule page showing neither grid have none, and then nothing
// happens.

#include <QString>

namespace larkspan {

class ShellServices;

// The print preview of the page on show, on the program's printer.
void PrintActivePage(ShellServices& window);

// Writes the report of the page on show to a PDF file, drawn as the
// preview draws it. False, with nothing written, on a page without a
// report or when the file cannot be written (`errorMessage` says why).
bool ExportReportPdf(ShellServices& window, const QString& path, QString* errorMessage = nullptr);

// "Export Report as PDF ...": asks for a file name (".pdf" added to a name
// without an extension, the overwrite question for an existing file) and
// exports; a failure is reported in a message box.
void ExportActiveReportAs(ShellServices& window);

// "Print Setup ...": the printer set-up dialog on the program's printer.
void SetUpPrinter(ShellServices& window);

} // namespace larkspan
