#pragma once
// A framed group of radio buttons with one chosen item. Choosing an item,
// by a click, an arrow key or by code (setItemIndex), runs the group's click
// handler (itemClicked) when the choice changes. The group is one stop of
// the Tab key, on its chosen item (on its first while none is chosen).

#include <QButtonGroup>
#include <QGroupBox>
#include <QMargins>
#include <QStringList>

class QRadioButton;

namespace larkspan {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemClicked)
public:
    TRadioGroup(const QString& objectName, const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const { return index_; }
    // Selects item `index` (-1 for none); runs itemClicked when it changes.
    void setItemIndex(int index);
    int count() const;
    QRadioButton* button(int index) const;
    QStringList items() const;
    // Lays the items out in `columns` columns, filling each column from top
    // to bottom before the next.
    void arrangeInColumns(int columns, const QMargins& margins, int horizontalSpacing);

Q_SIGNALS:
    void itemClicked(int index);

private:
    void updateTabStop();

    QButtonGroup buttons_;
    int index_ = -1;
};

} // namespace larkspan
