#pragma once
// Where the About and Disclaimer windows go over the main window.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace larkspan {

// Centred over the main window's frame: left = main left + (main width -
// form width) / 2, top likewise, each division rounding toward zero; a
// negative left or top becomes 0 (the main window's CenterForm).
QPoint centerFormPosition(const QRect& mainFrame, const QSize& formFrame);
// The second placement of both windows: the same centring without the
// clamp, so that the window follows a main window that lies partly off the
// screen's left or top edge.
QPoint dialogPosition(const QRect& mainFrame, const QSize& formFrame);

// What the About and Disclaimer windows share: their objectName, a fixed
// client size, the hint window's font and the button-face background.
void setUpInfoWindow(QWidget* window, const QString& objectName, const QSize& clientSize);

// Moves `form` by the first rule (the windows' creation) and by the second
// (just before they are shown); nothing happens without a main window.
void centerForm(QWidget* form, const QWidget* mainWindow);
void placeOverMainWindow(QWidget* form, const QWidget* mainWindow);

} // namespace larkspan
