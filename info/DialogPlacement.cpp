#include "info/DialogPlacement.h"

#include "kit/Theme.h"

#include <QWidget>
#include <algorithm>

namespace larkspan {

void setUpInfoWindow(QWidget* window, const QString& objectName, const QSize& clientSize)
{
    window->setObjectName(objectName);
    window->setFixedSize(clientSize);
    window->setFont(theme::pixelFont(11));
    QPalette p = window->palette();
    p.setColor(QPalette::Window, theme::buttonFace());
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

QPoint dialogPosition(const QRect& mainFrame, const QSize& formFrame)
{
    // Integer division rounds toward zero, as the rule asks, also for a
    // form wider or taller than the main window.
    return {mainFrame.left() + (mainFrame.width() - formFrame.width()) / 2,
            mainFrame.top() + (mainFrame.height() - formFrame.height()) / 2};
}

QPoint centerFormPosition(const QRect& mainFrame, const QSize& formFrame)
{
    const QPoint centred = dialogPosition(mainFrame, formFrame);
    return {std::max(0, centred.x()), std::max(0, centred.y())};
}

namespace {
// The form's outer size. Its native window is created first, so that the
// frame is counted where the window system reports it before showing.
QSize frameSize(QWidget* form)
{
    form->winId();
    return form->frameGeometry().size();
}
} // namespace

void centerForm(QWidget* form, const QWidget* mainWindow)
{
    if (mainWindow)
        form->move(centerFormPosition(mainWindow->frameGeometry(), frameSize(form)));
}

void placeOverMainWindow(QWidget* form, const QWidget* mainWindow)
{
    if (mainWindow)
        form->move(dialogPosition(mainWindow->frameGeometry(), frameSize(form)));
}

} // namespace larkspan
