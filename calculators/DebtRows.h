#pragma once
// What the three debt-picture pages share: the rows of the two tallies
// (captions over columns of edit fields, a Consolidate box at the end of
// each row), column captions, and the bold red result label.

#include "kit/EditField.h"

#include <QRect>
#include <QString>
#include <span>
#include <vector>

class QCheckBox;
class QLabel;
class QWidget;

namespace larkspan::debtui {

// One column of a tally: the fields' objectName without the row number,
// caption, kind, width, the grey "0" while empty, hint and, for count
// fields, the digits that may be typed (0: the kind's default).
struct RowColumn {
    const char* prefix;
    const char* caption;
    FieldKind kind;
    int width;
    bool zeroPlaceholder;
    const char* hint;
    int maxDigits;
};

// Where the rows go: the first column's left, the gap between columns, the
// captions' top, the first row's top and the step to the next, the fields'
// height, and the Consolidate column's width and boxes' objectName prefix.
struct RowLayout {
    int left;
    int gap;
    int captionTop;
    int firstRowTop;
    int rowStep;
    int fieldHeight;
    int boxColumnWidth;
    const char* boxPrefix;
};

struct TallyRows {
    std::vector<std::vector<TEditField*>> fields; // [row][column]
    std::vector<QCheckBox*> boxes;                // [row]
};

// Builds the captions and `rows` rows (objectNames prefix1 .. prefixN). Tab
// walks the fields row by row, left to right; the boxes are reached by the
// mouse only.
TallyRows buildTallyRows(QWidget* page, std::span<const RowColumn> columns, int rows, const RowLayout& layout);

// A column caption: bold, centred, wrapped when it does not fit one line.
QLabel* caption(QWidget* parent, const QString& text, const QRect& geometry);
// A result label of the tally pages: bold and red.
QLabel* redResult(QWidget* parent, const QString& name, const QString& designText, const QRect& geometry);

} // namespace larkspan::debtui
