#pragma once
// "Export Table as CSV ...": the table the page on show offers
// (CalculatorPage::tableForExport) written as a CSV file that any
// spreadsheet reads: a heading row, the program's amounts, rates and counts
// as plain numbers in the user's regional conventions read back ("($1,234.50)"
// becomes -1234.50), every other cell as text, UTF-8.

#include "kit/tabletext/TableText.h"

#include <QString>

namespace larkspan {

class ShellServices;
class TStringGrid;

// How the program writes amounts under the regional conventions in force.
tabletext::NumberForm regionalNumberForm();

// The grid as CSV text: its heading row, then its body.
QString gridCsv(const TStringGrid& grid);

// Whether the page on show has a table to export.
bool activePageHasTable(const ShellServices& window);

// Writes the table of the page on show to `path`; the old file is replaced
// only once the new one is complete. False, with nothing written, on a page
// without a table or when the file cannot be written (`errorMessage` says
// why).
bool ExportTableCsv(ShellServices& window, const QString& path, QString* errorMessage = nullptr);

// The menu command: asks for a file name (".csv" added to a name without an
// extension, the overwrite question for an existing file) and exports; a
// failure is reported in a message box.
void ExportActiveTableAs(ShellServices& window);

} // namespace larkspan
