#pragma once
// Labels and buttons placed at fixed positions, as every page lays its
// controls out. Labels always show plain text: a caption or a figure is
// never read as markup, whatever it holds.

#include <QRect>
#include <QString>
#include <Qt>

class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace larkspan {

// A plain-text label with `text` at `geometry`; the objectName is set when
// one is given.
QLabel* placeLabel(QWidget* parent, const QString& text, const QRect& geometry,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QString& objectName = {});
// A push button with `caption` at `geometry`.
QPushButton* placeButton(QWidget* parent, const QString& caption, const QRect& geometry, const QString& objectName);
// The label's font, bold.
void makeBold(QLabel* label);
// The label's text colour while it is enabled (see theme::setTextColour).
void setTextColour(QLabel* label, const QColor& colour);

} // namespace larkspan
