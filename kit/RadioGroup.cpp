/*
 * Builds a group box of RadioItem buttons held in a QButtonGroup whose ids match their positions.
 * Clicks go through setItemIndex, which stores the chosen index, updates the checks, moves the
 * single Tab stop and emits itemClicked. arrangeInColumns may later replace the vertical layout
 * with a grid.
 */
#include "kit/RadioGroup.h"

#include "kit/Application.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace larkspan {

namespace {
// An item that may be laid out as narrow as what it draws: the circle, the
// gap the style leaves and the caption (the style's own hint adds a margin
// that columns of short captions cannot spare).
class RadioItem final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    QSize minimumSizeHint() const override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        // For example, indicator 13 + spacing 4 + caption 40 + 2 gives 59. Against a style hint of
        // 65 the minimum is 59, and it never exceeds the hint.
        const int drawn = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this)
                          + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this)
                          + fontMetrics().horizontalAdvance(text()) + 2;
        const QSize hint = sizeHint();
        return {std::min(drawn, hint.width()), hint.height()};
    }
};
} // namespace

TRadioGroup::TRadioGroup(const QString& objectName, const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(this)
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new RadioItem(items.at(i), this);
        b->setObjectName(objectName + QStringLiteral("Item") + QString::number(i));
        layout->addWidget(b);
        // The id equals the position, so idClicked ids, button(i) and index_ all agree.
        buttons_.addButton(b, i);
    }
    buttons_.setExclusive(true);
    // A click runs the group's handler under the program's error handler.
    connect(&buttons_, &QButtonGroup::idClicked, this, handleErrors([this](int id) { setItemIndex(id); }));
    updateTabStop();
}

void TRadioGroup::updateTabStop()
{
    // With no choice, the first item is the stop. The other items take ClickFocus, so Tab skips
    // them while clicks still focus them.
    const int stop = index_ >= 0 ? index_ : 0;
    for (int i = 0; i < count(); ++i)
        button(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::setItemIndex(int index)
{
    // Out-of-range values clear the choice: setItemIndex(7) on three items acts like -1.
    if (index < -1 || index >= count())
        index = -1;
    if (index == index_)
        return;
    index_ = index;
    if (index < 0) {
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted while
        // clearing and then restored.
        buttons_.setExclusive(false);
        for (QAbstractButton* b : buttons_.buttons())
            b->setChecked(false);
        buttons_.setExclusive(true);
    } else {
        buttons_.button(index)->setChecked(true);
    }
    updateTabStop();
    Q_EMIT itemClicked(index);
}

int TRadioGroup::count() const
{
    return static_cast<int>(buttons_.buttons().size());
}

QRadioButton* TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(buttons_.button(index));
}

void TRadioGroup::arrangeInColumns(int columns, const QMargins& margins, int horizontalSpacing)
{
    // The row count is rounded up, and columns must be positive. For example, 7 items in 3 columns
    // give 3 rows: items 0 to 2 go in column 0, 3 to 5 in column 1, and 6 in column 2.
    const int rows = (count() + columns - 1) / columns;
    // A widget holds only one layout, so the old one is deleted first. The buttons stay children
    // of the group and are re-added to the grid.
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(horizontalSpacing);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < count(); ++i)
        grid->addWidget(button(i), i % rows, i / rows);
}

QStringList TRadioGroup::items() const
{
    // Captions come back in id order, matching the list given to the constructor.
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << button(i)->text();
    return out;
}

} // namespace larkspan
