/*
 * Creates labels and buttons as children of a parent at fixed geometry, so Qt's parent-child rule
 * gives the parent ownership.
 */
#include "kit/Placed.h"

#include "kit/Theme.h"

#include <QLabel>
#include <QPushButton>

namespace larkspan {

QLabel* placeLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment,
                   const QString& objectName)
{
    auto* label = new QLabel(text, parent);
    // An empty name leaves the label unnamed, so lookups by name will not find it.
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    // Setting plain text overrides Qt's rich-text detection, so text such as "<b>" shows
    // literally.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

QPushButton* placeButton(QWidget* parent, const QString& caption, const QRect& geometry, const QString& objectName)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    return button;
}

void makeBold(QLabel* label)
{
    // Copies the current font, so family and size stay and only the weight changes.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    theme::setTextColour(label, colour);
}

} // namespace larkspan
