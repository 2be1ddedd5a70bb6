/*
 * Turns grids of cell texts into clipboard text and CSV files, and reads such text back. Writing
 * runs one way: clipboardText picks either the selected part or the headings plus the body and
 * hands it to tabSeparated. csvText writes each body cell either as the plain number that
 * plainNumber reads or as an escaped text field, and csvBytes and saveFile put the result on disk.
 * plainNumber strips the decorations at both ends of a cell and leaves the digit checks to
 * plainMagnitude. Both parsers share one quoted-field reader that differs only in its delimiter.
 */
#include "kit/tabletext/TableText.h"

#include <QSaveFile>

#include <algorithm>
#include <set>

namespace larkspan::tabletext {

namespace {

constexpr QChar Minus(0x2212);
constexpr QChar NoBreakSpace(0x00A0);
constexpr QChar NarrowNoBreakSpace(0x202F);

// Blanks that may surround a number or stand between its digit groups: space, tab and the two
// no-break spaces that some regional formats use as thousands separators.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == NoBreakSpace || c == NarrowNoBreakSpace || c == QLatin1Char('\t');
}

// Narrows the view past blanks at both ends; the result still points into the caller's string, so
// that string must outlive it.
QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Both the ASCII hyphen and the typographic minus sign count as a minus.
bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c == Minus;
}

// The unsigned number "1,234.50" / "1234" / "1.5E20" in `form`, as a plain
// number text with `negative` shown by a leading "-" unless it is zero;
// nothing when the text is not exactly such a number.
std::optional<QString> plainMagnitude(QStringView body, bool negative, const NumberForm& form)
{
    QString out;
    out.reserve(body.size() + 1);
    if (negative)
        out += QLatin1Char('-');
    // nonZero is set by any whole or decimal digit other than 0, so "-0.00" comes out as "0.00" at
    // the end.
    bool nonZero = false;
    qsizetype i = 0;
    const qsizetype n = body.size();
    // The integer part: digits, grouped in threes when separators appear.
    qsizetype digits = 0;
    qsizetype groupDigits = 0;
    bool grouped = false;
    // When the region's thousands separator is itself a blank, any blank is accepted in its place,
    // so "1 234" reads with a space or a no-break space between the groups.
    const bool blankGroups = isBlank(form.thousandsSeparator);
    while (i < n) {
        const QChar c = body.at(i);
        if (isAsciiDigit(c)) {
            out += c;
            nonZero = nonZero || c != QLatin1Char('0');
            ++digits;
            ++groupDigits;
            ++i;
        } else if (!form.thousandsSeparator.isNull()
                   && (c == form.thousandsSeparator || (blankGroups && isBlank(c)))) {
            // The first group may hold 1 to 3 digits, every later one 3.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            ++i;
        } else {
            break;
        }
    }
    // A text with no leading digit, such as ".5", fails here, and so does a last group of other
    // than 3 digits. With ',' as separator, "1,234" passes with groups of 1 then 3, and "12,34"
    // fails here; "1234,567" has already failed at its separator because its first group holds 4
    // digits.
    if (digits == 0 || (grouped && groupDigits != 3))
        return std::nullopt;
    // The region's decimal separator becomes '.', and at least one digit must follow it, so "1."
    // fails.
    if (i < n && body.at(i) == form.decimalSeparator) {
        out += QLatin1Char('.');
        const qsizetype start = ++i;
        for (; i < n && isAsciiDigit(body.at(i)); ++i) {
            out += body.at(i);
            nonZero = nonZero || body.at(i) != QLatin1Char('0');
        }
        if (i == start)
            return std::nullopt;
    }
    // The exponent letter is written as upper-case E with its optional sign kept; an "e" with no
    // digits after it fails.
    if (i < n && (body.at(i) == QLatin1Char('E') || body.at(i) == QLatin1Char('e'))) {
        out += QLatin1Char('E');
        ++i;
        if (i < n && (body.at(i) == QLatin1Char('-') || body.at(i) == QLatin1Char('+')))
            out += body.at(i++);
        const qsizetype start = i;
        for (; i < n && isAsciiDigit(body.at(i)); ++i)
            out += body.at(i);
        if (i == start)
            return std::nullopt;
    }
    // Anything left over, such as a second decimal separator, a letter or an inner blank, rejects
    // the whole text.
    if (i != n)
        return std::nullopt;
    if (negative && !nonZero)
        out.remove(0, 1); // zero has no sign
    return out;
}

// Wraps the text in double quotes and doubles each inner quote, so a"b becomes "a""b".
QString quoted(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString csvField(const QString& text)
{
    QString field = text;
    if (!field.isEmpty()) {
        // The apostrophe goes in before the quoting test, so it ends up inside any quotes added
        // below.
        const QChar first = field.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@'))
            field.prepend(QLatin1Char('\''));
    }
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    return needsQuotes ? quoted(field) : field;
}

// Splits delimited text with quoted fields ("…" with "" for a quote).
Table parseDelimited(const QString& text, QChar delimiter)
{
    Table rows;
    QStringList row;
    QString field;
    bool inQuotes = false;
    // rowStarted marks a line that has seen anything other than a line end. A last line holding
    // only quotes or delimiters therefore still makes a row, while a trailing line end adds none.
    bool rowStarted = false;
    // A leading U+FEFF byte order mark is skipped, so it never becomes part of the first field.
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    const qsizetype n = text.size();
    const auto endField = [&] {
        row << field;
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows << row;
        row.clear();
        rowStarted = false;
    };
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        // Inside quotes every character joins the field, delimiters and line ends included; a
        // doubled quote stands for one quote, and a single quote ends the quoting.
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens quoting only while the field is still empty; anywhere else it is an
        // ordinary character.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            inQuotes = true;
            rowStarted = true;
        } else if (c == delimiter) {
            endField();
            rowStarted = true;
        } else if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
            endRow();
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else {
            field += c;
            rowStarted = true;
        }
    }
    // Text without a final line end still yields its last row; empty input gives no rows at all.
    if (rowStarted || !field.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

} // namespace

std::optional<QString> plainNumber(const QString& text, const NumberForm& form)
{
    QStringView t = trimmedBlanks(text);
    // Parentheses mark a negative amount, so "(1,234.50)" reads as -1234.50.
    bool parentheses = false;
    if (t.size() >= 2 && t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')) {
        parentheses = true;
        t = trimmedBlanks(t.sliced(1, t.size() - 2));
    }
    // A trailing percent sign is dropped, and the number stays in percent units: "7.125%" gives
    // 7.125.
    if (t.endsWith(QLatin1Char('%')))
        t = trimmedBlanks(t.chopped(1));
    // At either end, in any order: the currency symbol (or the "$" of the
    // edit fields) once, and a minus once.
    bool symbol = false;
    bool minus = false;
    const QStringView currency = form.currencySymbol;
    // Repeats until a pass strips nothing, so the symbol and the minus may come in either order.
    // For "-$ 1,234", the first pass strips the minus, the second strips "$", and the trimmed
    // "1,234" goes on to plainMagnitude.
    for (bool stripped = true; stripped && !t.isEmpty();) {
        stripped = false;
        if (!symbol && !currency.isEmpty() && (t.startsWith(currency) || t.endsWith(currency))) {
            t = t.startsWith(currency) ? t.sliced(currency.size()) : t.chopped(currency.size());
            symbol = stripped = true;
        } else if (!symbol && (t.front() == QLatin1Char('$') || t.back() == QLatin1Char('$'))) {
            t = t.front() == QLatin1Char('$') ? t.sliced(1) : t.chopped(1);
            symbol = stripped = true;
        } else if (!minus && (isMinus(t.front()) || isMinus(t.back()))) {
            t = isMinus(t.front()) ? t.sliced(1) : t.chopped(1);
            minus = stripped = true;
        }
        t = trimmedBlanks(t);
    }
    // Parentheses together with a minus are rejected; they do not cancel out.
    if (minus && parentheses)
        return std::nullopt;
    return plainMagnitude(t, minus || parentheses, form);
}

Table selectedPart(const Table& body, const std::vector<Cell>& selected)
{
    std::set<int> rows;
    std::set<int> columns;
    std::set<std::pair<int, int>> cells;
    for (const Cell& c : selected) {
        // Cells out of range are skipped, and so is a column that lies past the end of a short
        // row.
        if (c.row < 0 || c.row >= body.size() || c.column < 0 || c.column >= body.at(c.row).size())
            continue;
        rows.insert(c.row);
        columns.insert(c.column);
        cells.insert({c.row, c.column});
    }
    Table part;
    // std::set iterates in ascending order and merges duplicates, so the part keeps grid order.
    // For example, cells (2,1) and (0,3) give rows 0 and 2 and columns 1 and 3, with empty texts
    // at (0,1) and (2,3).
    for (const int r : rows) {
        QStringList line;
        for (const int c : columns)
            line << (cells.count({r, c}) ? body.at(r).at(c) : QString());
        part << line;
    }
    return part;
}

QString tabSeparated(const Table& rows)
{
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QString& cell = row.at(c);
            // Only a leading quote forces quoting, because parseDelimited treats a quote as
            // special only at the start of a field; commas stay bare in tab-separated text.
            const bool needsQuotes = cell.contains(QLatin1Char('\t')) || cell.contains(QLatin1Char('\n'))
                || cell.contains(QLatin1Char('\r')) || cell.startsWith(QLatin1Char('"'));
            if (c > 0)
                out += QLatin1Char('\t');
            out += needsQuotes ? quoted(cell) : cell;
        }
        // Every row ends in "\n", the last one too; the parser does not turn that final line end
        // into an empty row.
        out += QLatin1Char('\n');
    }
    return out;
}

QString clipboardText(const QStringList& headings, const Table& body, const std::vector<Cell>& selected)
{
    // A copied selection leaves out the heading row; only a copy of the whole grid includes it.
    if (!selected.empty())
        return tabSeparated(selectedPart(body, selected));
    Table whole;
    whole.reserve(body.size() + 1);
    whole << headings;
    whole << body;
    return tabSeparated(whole);
}

QString csvText(const QStringList& headings, const Table& body, const NumberForm& form,
                const std::vector<ColumnKind>& kinds)
{
    QString out;
    out.reserve((body.size() + 1) * 96);
    const auto line = [&out](const QStringList& fields) {
        out += fields.join(QLatin1Char(','));
        out += QStringLiteral("\r\n");
    };
    QStringList fields;
    // Headings always go through csvField and are never read as numbers.
    for (const QString& h : headings)
        fields << csvField(h);
    line(fields);
    for (const QStringList& row : body) {
        fields.clear();
        for (qsizetype c = 0; c < row.size(); ++c) {
            // A column past the end of kinds counts as Auto.
            const bool text = static_cast<std::size_t>(c) < kinds.size() && kinds[static_cast<std::size_t>(c)] == ColumnKind::Text;
            const std::optional<QString> number = text ? std::nullopt : plainNumber(row.at(c), form);
            // A number is written bare. plainNumber gives only digits, '-', '.', 'E' and '+', so
            // the number needs no quotes, and its leading '-' is not given the apostrophe that
            // csvField adds to text.
            fields << (number ? *number : csvField(row.at(c)));
        }
        line(fields);
    }
    return out;
}

QByteArray csvBytes(const QString& csv)
{
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

QString saveFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write cancels the temporary file, so the old file stays as it was; the error text is
    // read before cancelWriting.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // commit is the step that replaces the target file, and its failure is reported too.
    if (!file.commit())
        return file.errorString();
    // An empty string means success.
    return {};
}

Table parseCsv(const QString& csv)
{
    return parseDelimited(csv, QLatin1Char(','));
}

Table parseTabSeparated(const QString& text)
{
    return parseDelimited(text, QLatin1Char('\t'));
}

} // namespace larkspan::tabletext
