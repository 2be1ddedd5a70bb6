#pragma once
// A date picker that is one stop of the Tab key: Tab and Shift+Tab leave it
// whichever part of the date is being edited; the arrow keys move among the
// day, month and year and change them, and the calendar drops down from it.

#include <QDateEdit>

namespace larkspan {

class TDatePicker : public QDateEdit {
    Q_OBJECT
public:
    TDatePicker(const QString& objectName, const QDate& date, QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace larkspan
