#pragma once
// Grids to spreadsheets, free of widgets (Qt Core only): a table of cell
// texts becomes tab-separated clipboard text or an RFC 4180 CSV file, and
// both are read back by the parsers below (which the tests use).
//
// Clipboard text keeps the cells as shown, so that a paste into a
// spreadsheet of the same region reads "$1,234.50" the way the user sees
// it. CSV is for any spreadsheet: the program's own amount, percent and
// number texts become plain numbers ("($1,234.50)" → -1234.50, "7.125%" →
// 7.125, "1,234" → 1234), with '.' as the decimal point and no symbol or
// separator; every other text ("Jan 2009", a creditor's name) stays text.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace larkspan::tabletext {

// Rows of cell texts, each row a list of its columns' texts.
using Table = QList<QStringList>;

// How the program writes amounts in the user's region (taken from the
// regional conventions by the caller), for reading them back.
struct NumberForm {
    QString currencySymbol = QStringLiteral("$");
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandsSeparator = QLatin1Char(',');
};

// The plain number that one of the program's texts holds, as a spreadsheet
// reads it: an optional "-", digits, an optional "." and decimals (kept as
// written), or an exponent ("1.5E20") for an amount too long for its cell.
// Accepted: the currency symbol or "$" before or after the number, negative
// by parentheses, by a leading or trailing "-" or by a minus sign, thousands
// separators in groups of three, a trailing "%". Nothing for any other text.
std::optional<QString> plainNumber(const QString& text, const NumberForm& form);

// Per column: Auto converts the program's number texts; Text keeps every
// cell as text (a name column whose name happens to read as a number).
enum class ColumnKind { Auto, Text };

// A cell of a grid's body by 0-based row and column.
struct Cell {
    int row = 0;
    int column = 0;
};

// The part of `body` the cells select: the rows and the columns that hold a
// selected cell, in grid order; a cell inside that is not selected is empty.
// Cells outside the body are ignored.
Table selectedPart(const Table& body, const std::vector<Cell>& selected);

// Tab-separated text, one line per row, each line ended by "\n". A cell
// holding a tab, a line break or a leading quote is quoted ("…", inner
// quotes doubled) as spreadsheets do when they copy.
QString tabSeparated(const Table& rows);

// What Ctrl+C puts on the clipboard: the selected part of the body, or the
// heading row and the whole body when nothing is selected.
QString clipboardText(const QStringList& headings, const Table& body, const std::vector<Cell>& selected);

// RFC 4180 CSV: the heading row, then the body; lines ended by CR LF; a
// field holding a comma, a quote, a CR or an LF is quoted with its quotes
// doubled. Body cells of Auto columns that plainNumber reads are written as
// plain numbers; other cells as text. A text that begins with "=", "+",
// "-" or "@" gets a leading apostrophe, so that no spreadsheet runs it as a
// formula. `kinds` may be shorter than the rows (missing columns are Auto).
QString csvText(const QStringList& headings, const Table& body, const NumberForm& form,
                const std::vector<ColumnKind>& kinds = {});

// The CSV file's bytes: UTF-8 with a byte order mark, which spreadsheets
// need to recognise UTF-8.
QByteArray csvBytes(const QString& csv);

// Writes `bytes` to `fileName` through a temporary file that replaces the
// old file only when everything is written. Returns the error text, or an
// empty text on success.
QString saveFile(const QString& fileName, const QByteArray& bytes);

// --- Reading back ----------------------------------------------------------

// RFC 4180 fields of `csv` (CR LF or LF line ends, a leading byte order mark
// skipped); the line end after the last row does not start a new row.
Table parseCsv(const QString& csv);
// The same for tab-separated text with the clipboard's quoting.
Table parseTabSeparated(const QString& text);

} // namespace larkspan::tabletext
