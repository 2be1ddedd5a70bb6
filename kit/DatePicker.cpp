#include "kit/DatePicker.h"

namespace larkspan {

TDatePicker::TDatePicker(const QString& objectName, const QDate& date, QWidget* parent) : QDateEdit(date, parent)
{
    setObjectName(objectName);
    setCalendarPopup(true);
}

bool TDatePicker::focusNextPrevChild(bool next)
{
    // The date edit would step to its next section first; the picker hands
    // the focus on at once.
    return QAbstractSpinBox::focusNextPrevChild(next);
}

} // namespace larkspan
