/*
 * Implements the per-kind value rules by trying qobject_cast against each control kind a function
 * knows, in turn. Readers give an empty text, zero, false, -1 or a null date for a control of any
 * other kind. Writers call refuse instead, which throws std::logic_error naming the control.
 * setValue dispatches a ControlValue by the alternative it holds. writeValues resolves each
 * setting's name through requireControl before writing, so a misspelt name throws rather than
 * dropping its value.
 */
#include "kit/ControlValues.h"

#include "kit/amounts/AmountText.h"
#include "kit/EditField.h"
#include "kit/RadioGroup.h"
#include "kit/ShellServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

namespace larkspan {

namespace controls {

namespace {
[[noreturn]] void refuse(const QWidget* control, const char* what)
{
    // A null control still yields a message instead of a crash.
    const QString name = control ? control->objectName() : QStringLiteral("(none)");
    throw std::logic_error("control " + name.toStdString() + " does not take " + what);
}
} // namespace

QString text(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        // A fixed box with no item chosen shows its placeholder, which is where setText puts a
        // text the box has no item for; returning it lets such a text read back as it was written.
        if (!box->isEditable() && box->currentIndex() < 0)
            return box->placeholderText();
        return box->currentText();
    }
    return {};
}

void setText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        // Placed as it is: the box's change handler does not run, so no
        // check replaces the text and no computation starts.
        const QSignalBlocker quiet(box);
        // Matching is exact and case-sensitive: "Apr" chooses neither "April" nor "apr".
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            // Cleared so that a text left by an earlier unmatched write does not linger behind the
            // chosen item.
            box->setPlaceholderText(QString());
            box->setCurrentIndex(index);
        } else if (box->isEditable()) {
            box->setEditText(text);
        } else {
            box->setPlaceholderText(text);
            // Index -1 makes the fixed box show the placeholder, so text() then gives back this
            // text.
            box->setCurrentIndex(-1);
        }
    } else {
        refuse(control, "a text");
    }
}

double fieldValue(const QWidget* control)
{
    // TEditField derives from QLineEdit, so it is tested first; otherwise the field's own reading
    // rule would be bypassed by the plain one below.
    if (const auto* field = qobject_cast<const TEditField*>(control))
        return field->value();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return amounts::readNumber(edit->text());
    return 0;
}

int fieldWholeValue(const QWidget* control)
{
    if (const auto* field = qobject_cast<const TEditField*>(control))
        return field->intValue();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return amounts::readCount(edit->text());
    return 0;
}

void setFieldValue(QWidget* control, double value)
{
    if (auto* field = qobject_cast<TEditField*>(control))
        field->setValue(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(amounts::generalText(value));
    else
        refuse(control, "a number");
}

bool tick(const QWidget* control)
{
    const auto* box = qobject_cast<const QCheckBox*>(control);
    return box && box->isChecked();
}

void setTick(QWidget* control, bool ticked)
{
    auto* box = qobject_cast<QCheckBox*>(control);
    if (!box)
        refuse(control, "a tick");
    // An unchanged tick returns early, so the bound handler runs only on a real change.
    if (box->isChecked() == ticked)
        return;
    // click() toggles the box and emits clicked, so the handler runs as it would for the user's
    // click.
    box->click();
    // A disabled box ignores click(); its tick is still the one written.
    if (box->isChecked() != ticked)
        box->setChecked(ticked);
}

int chosenItem(const QWidget* control)
{
    const auto* group = qobject_cast<const TRadioGroup*>(control);
    // A control that is not a radio group reads as -1, the same as a group with nothing chosen.
    return group ? group->itemIndex() : -1;
}

void setChosenItem(QWidget* control, int index)
{
    auto* group = qobject_cast<TRadioGroup*>(control);
    if (!group)
        refuse(control, "a chosen item");
    group->setItemIndex(index);
}

QDate date(const QWidget* control)
{
    const auto* picker = qobject_cast<const QDateTimeEdit*>(control);
    return picker ? picker->date() : QDate();
}

void setDate(QWidget* control, const QDate& date)
{
    auto* picker = qobject_cast<QDateTimeEdit*>(control);
    if (!picker)
        refuse(control, "a date");
    picker->setDate(date);
}

bool accepts(const QWidget* control, const ControlValue& value)
{
    // The case numbers follow the order of ControlValue's alternatives: double, QString, bool,
    // int, QDate. For example, 2.5 holds index 0, which only a QLineEdit (a TEditField included)
    // accepts. A variant with no value falls through to false.
    switch (value.index()) {
    case 0: return qobject_cast<const QLineEdit*>(control);
    case 1:
        // A text is accepted by exactly the three kinds that setText handles.
        return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QLabel*>(control)
               || qobject_cast<const QComboBox*>(control);
    case 2: return qobject_cast<const QCheckBox*>(control);
    case 3: return qobject_cast<const TRadioGroup*>(control);
    case 4: return qobject_cast<const QDateTimeEdit*>(control);
    }
    return false;
}

void setValue(QWidget* control, const ControlValue& value)
{
    // Each alternative goes to its setter, which throws when the control does not take that kind.
    if (const auto* number = std::get_if<double>(&value))
        setFieldValue(control, *number);
    else if (const auto* text = std::get_if<QString>(&value))
        setText(control, *text);
    else if (const auto* ticked = std::get_if<bool>(&value))
        setTick(control, *ticked);
    else if (const auto* item = std::get_if<int>(&value))
        setChosenItem(control, *item);
    else if (const auto* day = std::get_if<QDate>(&value))
        setDate(control, *day);
}

} // namespace controls

namespace {
QWidget* required(QWidget* control, const QString& objectName)
{
    if (!control)
        throw std::logic_error("no control named " + objectName.toStdString());
    return control;
}
} // namespace

QWidget* requireControl(const QWidget* root, const QString& objectName)
{
    // findChild searches the whole tree under root and gives the first match.
    return required(root->findChild<QWidget*>(objectName), objectName);
}

QWidget* requireControl(const ShellServices& shell, const QString& objectName)
{
    return required(shell.control(objectName), objectName);
}

void writeValues(const QWidget* root, const ValueSet& values)
{
    // Settings are written in list order, so a later one sees whatever earlier ticks or radio
    // choices started. A missing control throws partway through and leaves the settings before it
    // written.
    for (const ControlSetting& setting : values)
        controls::setValue(requireControl(root, setting.control), setting.value);
}

void writeValues(const ShellServices& shell, const ValueSet& values)
{
    for (const ControlSetting& setting : values)
        controls::setValue(requireControl(shell, setting.control), setting.value);
}

} // namespace larkspan
