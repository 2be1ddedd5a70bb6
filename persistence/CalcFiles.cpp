#include "persistence/CalcFiles.h"

#include "engine/Errors.h"
#include "persistence/CalcFileTable.h"
#include "persistence/IniSetup.h"
#include "persistence/TextFiles.h"
#include "persistence/ValueText.h"
#include "loantools/math/ScheduleMath.h"
#include "kit/amounts/Months.h"
#include "kit/AppState.h"
#include "kit/Application.h"
#include "kit/CalculatorPage.h"
#include "kit/ControlValues.h"
#include "kit/Dialogs.h"
#include "kit/ShellServices.h"
#include "kit/StringGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace larkspan {

namespace {

const QString kCaption = QStringLiteral("Larkspan 2.0");
const QString kFilter = QStringLiteral("Larkspan File (*.lkp)");
const QString kScheduleGrid = QStringLiteral("grdMonthlyAmortization");
constexpr int kScheduleCells = 8;

// The words between an appended value's key and the value: the amounts of
// the schedule row an older reader takes the line for.
const QString kAppendedFiller = QStringLiteral("$0 $0 $0 $0 $0");

QString appendedLine(const QString& section, const QString& key, const QString& value)
{
    return QLatin1Char(' ') + section + QLatin1Char(' ') + key + QLatin1Char(' ') + kAppendedFiller + QLatin1Char(' ') + value;
}

// The section, key and value of an appended line; nothing for any other line.
std::optional<std::array<QString, 3>> appendedEntry(const QString& line)
{
    static const QRegularExpression pattern(QStringLiteral("^ (\\w+) (\\w+) \\$0 \\$0 \\$0 \\$0 \\$0(?: (.*))?$"));
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return std::array<QString, 3>{m.captured(1), m.captured(2), m.captured(3)};
}

void setCaption(ShellServices& shell, const QString& caption)
{
    shell.window().setWindowTitle(caption);
}

void repaint(ShellServices& shell)
{
    shell.window().update();
}

// The control a line or key names; a name that does not resolve throws.
QWidget* control(ShellServices& shell, const QString& name)
{
    return requireControl(shell, name);
}

void afterWritten(ShellServices& shell)
{
    for (CalculatorPage* p : shell.pages())
        p->calculationFileWritten();
}

[[noreturn]] void badLine(int line, const QString& text, const char* what)
{
    throw ConversionError("line " + std::to_string(line) + ": '" + text.toStdString() + "' is not a valid " + what);
}

QString wholeText(double value)
{
    return QString::number(static_cast<qint64>(std::llround(value)));
}

// The text of one value line, taken from its page control or state value.
QString lineText(ShellServices& shell, const CalcLine& line)
{
    const QWidget* c = line.control.isEmpty() ? nullptr : control(shell, line.control);
    switch (line.kind) {
    case LineKind::Header: return kCalcFileHeader.toString();
    case LineKind::StateWhole: return wholeText(statevalues::number(shell.state(), line.state));
    case LineKind::StateReal: return valuetext::realText(statevalues::number(shell.state(), line.state));
    case LineKind::FieldText:
    case LineKind::Label:
    case LineKind::BoxText: return controls::text(c);
    case LineKind::FieldWhole: return QString::number(controls::fieldWholeValue(c));
    case LineKind::Tick: return controls::tick(c) ? QStringLiteral("-1") : QStringLiteral("0");
    case LineKind::ChosenItem: return QString::number(controls::chosenItem(c));
    case LineKind::Date: return valuetext::dateText(controls::date(c));
    }
    return {};
}

void writeCalcFile(ShellServices& shell, const QString& path)
{
    const QByteArray bytes = encodeCalcFile(gatherCalcFile(shell));
    afterWritten(shell);
    textfiles::writeAll(path, bytes);
}

// Asks for a file name to save under: ".lkp" added to a name without an
// extension, and the overwrite question for an existing file. Empty when
// the user cancels or declines.
QString askSaveName(ShellServices& shell)
{
    QString path = shell.dialogs().saveFileName(QStringLiteral("Save Current Larkspan Values"), QStringLiteral("untitled.lkp"), kFilter);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".lkp");
    if (QFileInfo::exists(path)
        && !shell.dialogs().askYesNo(QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(QDir::toNativeSeparators(path))))
        return {};
    return path;
}

void saveUnderNewName(ShellServices& shell)
{
    const QString path = askSaveName(shell);
    if (path.isEmpty())
        return;
    writeCalcFile(shell, path);
    setCaption(shell, kCaption + QStringLiteral(" - ") + QFileInfo(path).fileName());
}

} // namespace

// ------------------------------------------------------------------ codec

QString scheduleRowText(const QStringList& cells)
{
    // The date cell stands for two words: one without its blank ("", or a
    // month alone) is written with it, so that the cells after it are read
    // back in their places.
    QStringList words = cells;
    if (words.size() > 1 && !words.at(1).contains(QLatin1Char(' ')))
        words[1] += QLatin1Char(' ');
    return words.join(QLatin1Char(' '));
}

QStringList scheduleRowCells(const QString& line)
{
    qsizetype pos = 0;
    auto nextWord = [&]() -> QString {
        if (pos > line.size())
            return {};
        qsizetype blank = line.indexOf(QLatin1Char(' '), pos);
        if (blank < 0)
            blank = line.size();
        const QString word = line.mid(pos, blank - pos);
        pos = blank + 1;
        return word;
    };
    QStringList cells;
    cells.reserve(kScheduleCells);
    cells << nextWord();
    const QString month = nextWord();
    const QString year = nextWord();
    // The two words as they stand (a short line has none): a blank kept here
    // keeps the later cells in their places when the row is written again.
    cells << (month.isEmpty() && year.isEmpty() ? QString() : month + QLatin1Char(' ') + year);
    for (int i = 0; i < 5; ++i)
        cells << nextWord();
    QString rest = pos > line.size() ? QString() : line.mid(pos);
    while (rest.endsWith(QLatin1Char(' ')))
        rest.chop(1);
    cells << rest;
    return cells;
}

QByteArray encodeCalcFile(const CalcFileContents& contents)
{
    QString text;
    text.reserve((contents.values.size() + contents.scheduleRows.size()) * 64);
    const auto crlf = QLatin1String("\r\n");
    for (const QString& v : contents.values)
        text += v + crlf;
    for (const QStringList& row : contents.scheduleRows)
        text += scheduleRowText(row) + crlf;
    for (const QString& section : contents.appended.sections())
        for (const QString& key : contents.appended.keys(section))
            text += appendedLine(section, key, contents.appended.value(section, key).value_or(QString())) + crlf;
    return textfiles::encode(text);
}

CalcFileContents decodeCalcFile(const QByteArray& bytes)
{
    const QString text = textfiles::decode(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line break after the last line ends it; it starts no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    CalcFileContents contents;
    contents.values = lines.mid(0, kCalcValueLines);
    while (contents.values.size() < kCalcValueLines)
        contents.values << QString();
    contents.scheduleRows.reserve(std::max<qsizetype>(0, lines.size() - kCalcValueLines));
    qsizetype i = kCalcValueLines;
    for (; i < lines.size() && !appendedEntry(lines.at(i)); ++i)
        contents.scheduleRows << scheduleRowCells(lines.at(i));
    // After the schedule, the appended values; any other line is passed over.
    for (; i < lines.size(); ++i)
        if (const auto entry = appendedEntry(lines.at(i)))
            contents.appended.setValue(entry->at(0), entry->at(1), entry->at(2));
    return contents;
}

QVector<CalcValue> checkCalcValues(const QStringList& values)
{
    const QVector<CalcLine>& table = calcFileTable();
    QVector<CalcValue> checked(table.size());
    for (int i = 1; i < table.size(); ++i) {
        const QString text = i < values.size() ? values.at(i) : QString();
        CalcValue& v = checked[i];
        v.text = text;
        switch (table.at(i).kind) {
        case LineKind::StateWhole:
        case LineKind::FieldWhole:
        case LineKind::Tick:
        case LineKind::ChosenItem: {
            const std::optional<int> n = valuetext::parseInteger(text);
            if (!n)
                badLine(i, text, "integer value");
            v.number = *n;
            break;
        }
        case LineKind::StateReal: {
            const std::optional<double> n = valuetext::parseReal(text);
            if (!n)
                badLine(i, text, "floating point value");
            v.number = *n;
            break;
        }
        case LineKind::Date: {
            const std::optional<QDate> d = valuetext::parseDate(text);
            if (!d)
                badLine(i, text, "date");
            v.date = *d;
            break;
        }
        case LineKind::Header:
        case LineKind::FieldText:
        case LineKind::Label:
        case LineKind::BoxText:
            break;
        }
    }
    return checked;
}

void checkScheduleRows(const QVector<QStringList>& rows)
{
    schedule::checkMonthlyRows(std::vector<QStringList>(rows.begin(), rows.end()));
}

// --------------------------------------------------------- pages <-> file

CalcFileContents gatherCalcFile(ShellServices& shell)
{
    CalcFileContents contents;
    const QVector<CalcLine>& table = calcFileTable();
    contents.values.reserve(table.size());
    for (const CalcLine& line : table)
        contents.values << lineText(shell, line);
    if (const auto* grid = qobject_cast<const TStringGrid*>(control(shell, kScheduleGrid))) {
        const int columns = std::min(grid->colCount(), kScheduleCells);
        contents.scheduleRows.reserve(std::max(0, grid->rowCount() - 1));
        for (int r = 1; r < grid->rowCount(); ++r) {
            QStringList cells;
            cells.reserve(columns);
            for (int c = 0; c < columns; ++c)
                cells << grid->cell(c, r);
            contents.scheduleRows << cells;
        }
    }
    for (const QString& section : appendedSections())
        collectSettingsSection(shell, contents.appended, section);
    return contents;
}

QStringList appendedSections()
{
    return {QStringLiteral("PayoffPlan")};
}

void applyCalcFile(ShellServices& shell, const QVector<CalcValue>& values, const QVector<QStringList>& scheduleRows,
                   const IniFile& appended)
{
    // A handler that fails must not leave the rest of the file unapplied:
    // the first error, whether it came back here or from a control's signal
    // that a value set off, is kept and raised once at the end.
    const LarkspanApplication::ErrorCollector errors;
    const auto keepingErrors = [](auto&& step) {
        try {
            step();
        } catch (...) {
            LarkspanApplication::reportError(std::current_exception());
        }
    };
    const QVector<CalcLine>& table = calcFileTable();
    for (int i = 1; i < table.size() && i < values.size(); ++i) {
        const CalcLine& line = table.at(i);
        const CalcValue& v = values.at(i);
        if (line.kind == LineKind::StateWhole || line.kind == LineKind::StateReal) {
            statevalues::setNumber(shell.state(), line.state, v.number);
            continue;
        }
        QWidget* c = control(shell, line.control);
        keepingErrors([&] {
            switch (line.kind) {
            case LineKind::FieldText:
            case LineKind::Label:
            case LineKind::BoxText: controls::setText(c, v.text); break;
            case LineKind::FieldWhole: controls::setFieldValue(c, v.number); break;
            case LineKind::Tick: controls::setTick(c, v.number != 0); break;
            case LineKind::ChosenItem: controls::setChosenItem(c, static_cast<int>(v.number)); break;
            case LineKind::Date: controls::setDate(c, v.date); break;
            case LineKind::Header:
            case LineKind::StateWhole:
            case LineKind::StateReal: break;
            }
        });
    }

    if (auto* grid = qobject_cast<TStringGrid*>(control(shell, kScheduleGrid))) {
        if (grid->colCount() < kScheduleCells)
            grid->setColCount(kScheduleCells);
        grid->setRowCount(1 + static_cast<int>(scheduleRows.size()));
        for (int r = 0; r < scheduleRows.size(); ++r)
            grid->cells().setRow(r + 1, scheduleRows.at(r));
    }
    for (const QString& section : appendedSections())
        applySettingsSection(shell, appended, section);
    for (CalculatorPage* p : shell.pages())
        keepingErrors([p] { p->calculationFileApplied(); });
    if (const std::exception_ptr first = errors.firstError())
        std::rethrow_exception(first);
}

// ---------------------------------------------------------------- actions

void SaveCalculationFile(ShellServices& shell)
{
    const QString current = shell.state().CurrentFileName;
    if (!current.isEmpty())
        writeCalcFile(shell, current);
    else
        saveUnderNewName(shell);
    repaint(shell);
}

void SaveCalculationFileAs(ShellServices& shell)
{
    saveUnderNewName(shell);
    repaint(shell);
    afterWritten(shell);
}

void CloseCalculationFile(ShellServices& shell)
{
    if (shell.state().CurrentFileName.isEmpty())
        return;
    for (CalculatorPage* p : shell.pages())
        p->calculationFileClosed();
    setCaption(shell, kCaption);
}

namespace {
// Open's steps for a file that exists: the whole file is read and checked
// before anything is applied, so a bad line or row (or a file that cannot be
// read) throws and leaves every page, the current file and the caption as
// they were. Once applied the file is the current one; the error of a
// computation that its values started comes back, to be raised when the
// opening is complete.
std::exception_ptr loadCalcFile(ShellServices& shell, const QString& path)
{
    const CalcFileContents contents = decodeCalcFile(textfiles::readAll(path));
    const QVector<CalcValue> values = checkCalcValues(contents.values);
    checkScheduleRows(contents.scheduleRows);
    std::exception_ptr computation;
    try {
        applyCalcFile(shell, values, contents.scheduleRows, contents.appended);
    } catch (...) {
        computation = std::current_exception();
    }
    AppState& state = shell.state();
    state.CurrentFileName = path;
    if (const int month = months::number(controls::text(control(shell, QStringLiteral("cbMonth")))))
        state.StoredMonth = month;
    state.StoredYear = controls::fieldWholeValue(control(shell, QStringLiteral("edtYear")));
    return computation;
}

// Open's last steps: the caption names the file, the schedule is rebuilt.
void finishOpening(ShellServices& shell, const QString& path)
{
    setCaption(shell, kCaption + QStringLiteral(" - ") + QFileInfo(path).fileName());
    for (CalculatorPage* p : shell.pages())
        p->calculationFileOpened();
    repaint(shell);
}
} // namespace

void OpenCalculationFile(ShellServices& shell)
{
    CloseCalculationFile(shell);
    const QString path = shell.dialogs().openFileName(QStringLiteral("Open Previously Saved Larkspan Files"), QStringLiteral("*.lkp"), kFilter);
    if (path.isEmpty())
        return;
    // A name typed in the dialog that does not exist loads nothing but
    // still names the caption.
    const std::exception_ptr computation = QFileInfo::exists(path) ? loadCalcFile(shell, path) : nullptr;
    finishOpening(shell, path);
    if (computation)
        std::rethrow_exception(computation);
}

void OpenCalculationFileAt(ShellServices& shell, const QString& path)
{
    CloseCalculationFile(shell);
    // The file was named by someone else: one that does not exist is an
    // error (reading it throws), not a new name.
    const std::exception_ptr computation = loadCalcFile(shell, path);
    finishOpening(shell, path);
    if (computation)
        std::rethrow_exception(computation);
}

} // namespace larkspan
