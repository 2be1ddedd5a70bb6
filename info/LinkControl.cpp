/*
 * Opens a link target through the dialogs interface and beeps on failure. The beep is a
 * replaceable function pointer kept in one function-local static.
 */
#include "info/LinkControl.h"

#include "kit/Dialogs.h"

#include <QApplication>
#include <utility>

namespace larkspan {

namespace {
LinkControl::Beep& beepFunction()
{
    static LinkControl::Beep beep = &QApplication::beep;
    return beep;
}
} // namespace

LinkControl::LinkControl(const QString& objectName, QObject* parent) : QObject(parent)
{
    setObjectName(objectName);
}

bool LinkControl::activate() const
{
    if (target_.isValid() && Dialogs::current().openUrl(target_))
        return true;
    // Reached for an invalid target as well as for an open that failed.
    beepFunction()();
    return false;
}

LinkControl::Beep LinkControl::setBeep(Beep beep)
{
    return std::exchange(beepFunction(), beep);
}

} // namespace larkspan
