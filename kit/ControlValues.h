#pragma once
// Reading and writing the value of a page control, whatever its kind. The
// page resets, the settings file and the calculation files all go through
// these functions, so every kind of control follows one rule:
//
// - edit field: a number is written by the field's own writing rule
//   (decimals, separators); a text is placed exactly as it is;
// - label: the text exactly as it is;
// - drop-down box: the item with exactly that text is chosen; when there is
//   none, an editable box shows the text as typed and a fixed box shows it
//   as its placeholder with no item chosen (text() gives it back); the text
//   is placed without any check: the box's change handler does not run;
// - check box: a tick that changes acts as the user's click, so the handler
//   bound to the box runs; a disabled box still takes the tick;
// - radio group: choosing another item runs the group's click handler;
// - date picker: the date.
//
// Writing a value of a type the control does not take is a programming
// error: it throws std::logic_error rather than losing the value silently.

#include <QDate>
#include <QList>
#include <QString>
#include <variant>

class QWidget;

namespace larkspan {

class ShellServices;

// A value for one control: a number for an amount, rate or count field, a
// text for a name field, label or drop-down box, a tick for a check box, an
// item index for a radio group, a date for a date picker.
using ControlValue = std::variant<double, QString, bool, int, QDate>;

struct ControlSetting {
    QString control; // objectName
    ControlValue value;

    bool operator==(const ControlSetting&) const = default;
};

using ValueSet = QList<ControlSetting>;

namespace controls {

// The text of an edit field (without "$" / "%"), the caption of a label, the
// text of a drop-down box.
QString text(const QWidget* control);
void setText(QWidget* control, const QString& text);

// An edit field's value by its reading rule / written by its writing rule.
double fieldValue(const QWidget* control);
int fieldWholeValue(const QWidget* control);
void setFieldValue(QWidget* control, double value);

bool tick(const QWidget* control);
void setTick(QWidget* control, bool ticked);

// A radio group's chosen item (-1 for none).
int chosenItem(const QWidget* control);
void setChosenItem(QWidget* control, int index);

QDate date(const QWidget* control);
void setDate(QWidget* control, const QDate& date);

// Whether the control takes values of the kind `value` holds.
bool accepts(const QWidget* control, const ControlValue& value);
// Writes `value` by the rule of the control's kind.
void setValue(QWidget* control, const ControlValue& value);

} // namespace controls

// The control of that objectName under `root`, or in the main window (found
// through its registry); throws std::logic_error when there is none, so that
// a misspelt name in a table cannot lose a value.
QWidget* requireControl(const QWidget* root, const QString& objectName);
QWidget* requireControl(const ShellServices& shell, const QString& objectName);
// Writes every setting into its control under `root` / in the main window,
// in order.
void writeValues(const QWidget* root, const ValueSet& values);
void writeValues(const ShellServices& shell, const ValueSet& values);

} // namespace larkspan
