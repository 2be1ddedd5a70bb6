/*
 * Implements the print commands of the main window and of scripts. Each one prepares the report of
 * the page on show through prepareActiveReport and does nothing, or returns false, when that page
 * has no report. The preview and the PDF export both use the prepared report. The export-as
 * command first asks for a file name, adds a missing extension and asks before overwriting, then
 * calls ExportReportPdf.
 */
#include "reports/Reports.h"

#include "reports/ReportFill.h"
#include "kit/CalculatorPage.h"
#include "kit/Dialogs.h"
#include "kit/ShellServices.h"

#include <QDir>
#include <QFileInfo>

namespace larkspan {

void PrintActivePage(ShellServices& window)
{
    // The unique_ptr releases the prepared report once the preview returns.
    const std::unique_ptr<reports::PreparedReport> report = reports::prepareActiveReport(window);
    if (report)
        window.dialogs().printPreview(*report, window.printer());
}

bool ExportReportPdf(ShellServices& window, const QString& path, QString* errorMessage)
{
    const std::unique_ptr<reports::PreparedReport> report = reports::prepareActiveReport(window);
    if (!report) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The page on show has no report.");
        return false;
    }
    return report->writePdf(path, errorMessage);
}

void ExportActiveReportAs(ShellServices& window)
{
    const CalculatorPage* page = window.activePage();
    // The declaration is read here only to suggest a name; ExportReportPdf prepares the report
    // itself later.
    const std::optional<ReportDeclaration> declaration = page ? page->reportDeclaration() : std::nullopt;
    if (!declaration)
        return;
    // The template's name without its "frx" makes a plain file name.
    QString suggested = declaration->templateName;
    // For example, "frxLoan" becomes "Loan", and "Loan.pdf" is offered.
    if (suggested.startsWith(QLatin1String("frx")))
        suggested.remove(0, 3);
    QString path = window.dialogs().saveFileName(QStringLiteral("Export Report as PDF"),
                                                 suggested + QStringLiteral(".pdf"),
                                                 QStringLiteral("PDF Files (*.pdf)"));
    if (path.isEmpty())
        return;
    // "report" becomes "report.pdf", while "report.txt" is kept as given.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const QString shown = QDir::toNativeSeparators(path);
    // Answering no returns before anything is written, so the existing file stays as it was.
    if (QFileInfo::exists(path)
        && !window.dialogs().askYesNo(QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(shown)))
        return;
    QString error;
    // The reason from writePdf is shown below the native form of the path.
    if (!ExportReportPdf(window, path, &error))
        window.dialogs().information(QStringLiteral("The report could not be written to %1.\r\n\r\n%2").arg(shown, error));
}

void SetUpPrinter(ShellServices& window)
{
    window.dialogs().printerSetup(window.printer());
}

} // namespace larkspan
