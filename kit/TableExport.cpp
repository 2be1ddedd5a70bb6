/*
 * Exports the table of the page on show as a CSV file and checks whether such a table exists. The
 * CSV text comes from the grid's heading and body texts, its column kinds, and a number form built
 * from the regional conventions in force. The menu command asks for a file name, adds the
 * extension, confirms an overwrite, then calls the plain export and reports its error.
 */
#include "kit/TableExport.h"

#include "kit/CalculatorPage.h"
#include "kit/Dialogs.h"
#include "kit/ShellServices.h"
#include "kit/StringGrid.h"
#include "kit/amounts/Regional.h"

#include <QDir>
#include <QFileInfo>

namespace larkspan {

tabletext::NumberForm regionalNumberForm()
{
    const RegionalConventions& r = RegionalConventions::current();
    return tabletext::NumberForm{r.currencySymbol, r.decimalSeparator, r.thousandsSeparator};
}

QString gridCsv(const TStringGrid& grid)
{
    return tabletext::csvText(grid.headingTexts(), grid.bodyTexts(), regionalNumberForm(), grid.columnKinds());
}

namespace {

std::optional<PageTable> activeTable(const ShellServices& window)
{
    const CalculatorPage* page = window.activePage();
    std::optional<PageTable> table = page ? page->tableForExport() : std::nullopt;
    // A table with no grid counts as none, so the menu state and the export make the same choice.
    if (table && !table->grid)
        return std::nullopt;
    return table;
}

} // namespace

bool activePageHasTable(const ShellServices& window)
{
    return activeTable(window).has_value();
}

bool ExportTableCsv(ShellServices& window, const QString& path, QString* errorMessage)
{
    const std::optional<PageTable> table = activeTable(window);
    if (!table) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The page on show has no table.");
        return false;
    }
    // saveFile returns an error text, empty on success, which is both passed on and turned into
    // the result.
    const QString error = tabletext::saveFile(path, tabletext::csvBytes(gridCsv(*table->grid)));
    if (errorMessage)
        *errorMessage = error;
    return error.isEmpty();
}

void ExportActiveTableAs(ShellServices& window)
{
    const std::optional<PageTable> table = activeTable(window);
    if (!table)
        return;
    QString path = window.dialogs().saveFileName(QStringLiteral("Export Table as CSV"),
                                                 table->fileName + QStringLiteral(".csv"),
                                                 QStringLiteral("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    // Only a name without an extension gets ".csv": "report" becomes "report.csv", and
    // "report.txt" stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const QString shown = QDir::toNativeSeparators(path);
    // The overwrite question runs after the extension is added, so it asks about the file that
    // will actually be written.
    if (QFileInfo::exists(path)
        && !window.dialogs().askYesNo(QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(shown)))
        return;
    QString error;
    if (!ExportTableCsv(window, path, &error))
        window.dialogs().information(QStringLiteral("The table could not be written to %1.\r\n\r\n%2").arg(shown, error));
}

} // namespace larkspan
