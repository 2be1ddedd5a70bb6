#pragma once
// Calculation files (".lkp"): every page's values and the payoff schedule.

#include "persistence/IniFile.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace larkspan {
class ShellServices;

// The File menu and tool-bar actions.
void OpenCalculationFile(ShellServices& shell);   // btnOpenClick
void SaveCalculationFile(ShellServices& shell);   // btnSaveClick
void SaveCalculationFileAs(ShellServices& shell); // mnuFileSaveAsClick
void CloseCalculationFile(ShellServices& shell);  // mnuFileCloseClick
// Open's steps for a file named without the dialog (the file the desktop
// hands over at start-up): the close step, the whole-file check, the values
// put into the pages, the rebuilt schedule. A missing, unreadable or bad
// file throws before anything is applied.
void OpenCalculationFileAt(ShellServices& shell, const QString& path);

// --- The file's lines, apart from the window ---------------------------------

// A file's content: the 304 value lines, then one row of cells per row of
// the monthly schedule, then the values of the pages that came after the
// fixed lines (the payoff plan), by settings section and key in the
// settings file's own form.
//
// Each of those values is one line after the schedule rows:
//     " PayoffPlan MonthlyAmount $0 $0 $0 $0 $0 4000"
// a blank, the section, the key, five "$0" words and the value (the rest
// of the line, possibly empty). An older Larkspan, which takes every line
// after the fixed ones for a schedule row, reads such a line as a row with
// no payment number and amounts of 0 and passes over it; this one stops
// the schedule rows at the first such line. A file without them gives the
// pages their defaults.
struct CalcFileContents {
    QStringList values;
    QVector<QStringList> scheduleRows;
    IniFile appended;
};

// One value line checked and converted by its kind.
struct CalcValue {
    QString text;
    double number = 0;
    QDate date;
};

// The text of a file, UTF-8 with CR LF line ends.
QByteArray encodeCalcFile(const CalcFileContents& contents);
// Splits a file's text into value lines (a short file's missing lines are
// empty), schedule rows and the appended values.
CalcFileContents decodeCalcFile(const QByteArray& bytes);
// A schedule row as one line: the cells joined by single blanks, the date
// cell always as two words.
QString scheduleRowText(const QStringList& cells);
// A line split back into the eight cells: payment number, the date of two
// words, five amounts, and the rest of the line as the last cell.
QStringList scheduleRowCells(const QString& line);
// Converts every value line that must be converted; throws ConversionError
// at the first one that does not, so nothing is applied from a bad file.
QVector<CalcValue> checkCalcValues(const QStringList& values);
// Checks the schedule rows as the payoff schedules page reads them (payment
// numbers and prepayments for the prepayment list, principal and interest
// for the annual sums); throws ConversionError at the first that does not
// read.
void checkScheduleRows(const QVector<QStringList>& rows);

// The pages' values and schedule, as a file holds them.
CalcFileContents gatherCalcFile(ShellServices& shell);
// Puts checked values, schedule rows and the appended values into the
// pages; a value `appended` lacks takes its default. A computation that a
// value starts (a choice, a tick) and that fails does not stop the others:
// its error is raised once every value and row is in place.
void applyCalcFile(ShellServices& shell, const QVector<CalcValue>& values, const QVector<QStringList>& scheduleRows,
                   const IniFile& appended = {});
// The settings sections whose values a file carries after its schedule.
QStringList appendedSections();
} // namespace larkspan
