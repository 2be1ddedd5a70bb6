#include "info/help/HelpViewer.h"

#include "info/help/HelpBundle.h"
#include "info/help/HelpWindow.h"

#include <QCoreApplication>
#include <QPointer>

namespace larkspan::help {

namespace {
QPointer<HelpWindow>& window()
{
    static QPointer<HelpWindow> helpWindow;
    return helpWindow;
}
} // namespace

void showHelpTopic(int context)
{
    if (!window()) {
        // A window still open when the event loop ends goes before the
        // application object does.
        static const QMetaObject::Connection closeAtQuit
            = QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { closeHelpWindow(); });
        window() = new HelpWindow(findHelpBundle(), defaultCollectionFolder());
        window()->setAttribute(Qt::WA_DeleteOnClose);
    }
    window()->showTopic(context);
}

void closeHelpWindow()
{
    delete window().data();
}

HelpWindow* openHelpWindow()
{
    return window();
}

} // namespace larkspan::help
