/*
 * Keeps a grid of text cells and their background colours in a model, and shows that model in a
 * table view whose header bars carry the heading row and column. The model stores texts and
 * colours in two flat row-major vectors, so cell (c, r) sits at r * columns + c. Each setter emits
 * only the model signals the view needs to repaint the changed cells and headers. The view hides
 * model row 0 and column 0 when they are headings, lets the header bars show them through
 * headerData, and covers the top-left corner with a label showing cell (0, 0). The view turns
 * mouse events into cell coordinates for its signals, and its copy commands hand the heading and
 * body texts to tabletext.
 */
#include "kit/StringGrid.h"

#include "kit/Application.h"
#include "kit/Theme.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace larkspan {

// ---------------------------------------------------------------- model

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    // A table model has no children, so only the invisible root reports rows.
    return parent.isValid() ? 0 : rows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    // A stale or out-of-range index gives an empty variant rather than reading past the vectors.
    if (!index.isValid() || !valid(index.column(), index.row()))
        return {};
    const qsizetype i = at(index.column(), index.row());
    switch (role) {
    case Qt::DisplayRole:
        return texts_.at(i);
    case Qt::BackgroundRole:
        // An explicit colour comes before the heading shade, so a coloured heading cell keeps its
        // own colour.
        if (colors_.at(i).isValid())
            return colors_.at(i);
        if (index.row() < fixedRows_ || index.column() < fixedColumns_)
            return theme::buttonFace();
        return {};
    case Qt::ForegroundRole:
        // A coloured cell keeps its colour in every palette, so its text
        // is chosen to read on it.
        if (colors_.at(i).isValid())
            return theme::contrastingText(colors_.at(i));
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment_);
    case Qt::FontRole:
        // Only the one cell set by setBoldCell is bold; (-1, -1) matches no cell.
        if (index.column() == boldColumn_ && index.row() == boldRow_) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    // Without a heading row the horizontal bar has nothing to show, and without a heading column
    // the vertical bar has nothing. Horizontal section c reads cell (c, 0) and vertical section r
    // reads cell (0, r).
    if ((horizontal && fixedRows_ == 0) || (!horizontal && fixedColumns_ == 0))
        return {};
    const int column = horizontal ? section : 0;
    const int row = horizontal ? 0 : section;
    if (!valid(column, row))
        return {};
    if (role == Qt::DisplayRole)
        return texts_.at(at(column, row));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment_);
    if (role == Qt::BackgroundRole && colors_.at(at(column, row)).isValid())
        return colors_.at(at(column, row));
    if (role == Qt::ForegroundRole && colors_.at(at(column, row)).isValid())
        return theme::contrastingText(colors_.at(at(column, row)));
    return {};
}

void StringGridModel::resize(int columns, int rows)
{
    columns = std::max(0, columns);
    rows = std::max(0, rows);
    // No reset when the size is unchanged, so the view keeps its selection and scroll position.
    if (columns == columns_ && rows == rows_)
        return;
    // A reset, rather than row and column insert signals, tells the view to reread everything; the
    // view reacts to it in applyFixedLayout.
    beginResetModel();
    QVector<QString> texts(qsizetype(columns) * rows);
    QVector<QColor> colors(qsizetype(columns) * rows);
    const int keepColumns = std::min(columns, columns_);
    const int keepRows = std::min(rows, rows_);
    // The overlap of old and new sizes is copied to the new row-major positions. Example: going
    // from 3 columns by 2 rows to 2 by 3, cell (1, 1) moves from index 4 (1*3+1) to index 3
    // (1*2+1). Cells outside the overlap start empty with no colour.
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepColumns; ++c) {
            texts[qsizetype(r) * columns + c] = std::move(texts_[at(c, r)]);
            colors[qsizetype(r) * columns + c] = colors_[at(c, r)];
        }
    texts_ = std::move(texts);
    colors_ = std::move(colors);
    columns_ = columns;
    rows_ = rows;
    endResetModel();
}

QString StringGridModel::cell(int column, int row) const
{
    return valid(column, row) ? texts_.at(at(column, row)) : QString();
}

void StringGridModel::setCell(int column, int row, const QString& text)
{
    if (!valid(column, row))
        return;
    QString& slot = texts_[at(column, row)];
    // An unchanged text emits nothing, which avoids needless repaints.
    if (slot == text)
        return;
    slot = text;
    const QModelIndex i = index(row, column);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
    // A heading cell is drawn by a header bar, so the header is told as well; in the grid this
    // also moves the corner label through its headerDataChanged connection.
    if (row < fixedRows_)
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    if (column < fixedColumns_)
        Q_EMIT headerDataChanged(Qt::Vertical, row, row);
}

void StringGridModel::setRow(int row, const QStringList& texts)
{
    if (row < 0 || row >= rows_)
        return;
    // Extra texts are dropped; columns past the list keep their old texts.
    const int n = std::min<int>(columns_, texts.size());
    for (int c = 0; c < n; ++c)
        texts_[at(c, row)] = texts.at(c);
    // One signal covers the whole row instead of one per cell.
    Q_EMIT dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::DisplayRole});
    if (row < fixedRows_)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

QColor StringGridModel::cellColor(int column, int row) const
{
    return valid(column, row) ? colors_.at(at(column, row)) : QColor();
}

void StringGridModel::setCellColor(int column, int row, const QColor& color)
{
    if (!valid(column, row))
        return;
    colors_[at(column, row)] = color;
    const QModelIndex i = index(row, column);
    Q_EMIT dataChanged(i, i, {Qt::BackgroundRole});
}

void StringGridModel::clearCellColors()
{
    // Every colour becomes invalid, which means the default or heading background.
    colors_.fill(QColor());
    if (rows_ > 0 && columns_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole});
}

void StringGridModel::clearTexts()
{
    for (QString& t : texts_)
        t.clear();
    if (rows_ > 0 && columns_ > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
        // Both header bars are refreshed too, since they show row 0 and column 0.
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }
}

void StringGridModel::setCellAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    if (rows_ > 0 && columns_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::TextAlignmentRole});
}

// Only stored: it decides which cells take the heading shade and whether headerData answers. No
// signal is sent, so it is set before the model is filled.
void StringGridModel::setFixedCounts(int fixedColumns, int fixedRows)
{
    fixedColumns_ = fixedColumns;
    fixedRows_ = fixedRows;
}

void StringGridModel::setBoldCell(int column, int row)
{
    // Both the old and the new bold cell are repainted, so the old one loses its bold. An invalid
    // cell such as (-1, -1) emits nothing.
    const int oldColumn = boldColumn_, oldRow = boldRow_;
    boldColumn_ = column;
    boldRow_ = row;
    if (valid(oldColumn, oldRow))
        Q_EMIT dataChanged(index(oldRow, oldColumn), index(oldRow, oldColumn), {Qt::FontRole});
    if (valid(column, row))
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::FontRole});
}

// ----------------------------------------------------------------- view

TStringGrid::TStringGrid(const QString& objectName, int columns, int rows, int fixedColumns, int fixedRows, QWidget* parent)
    : QTableView(parent), model_(this), fixedColumns_(fixedColumns), fixedRows_(fixedRows)
{
    setObjectName(objectName);
    // The heading counts go to the model before it is sized, so the first reset already sees them;
    // the model is attached only once it has its size.
    model_.setFixedCounts(fixedColumns, fixedRows);
    model_.resize(columns, rows);
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setMouseTracking(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // One Tab stop: Tab leaves the grid, the arrow keys walk its cells.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    corner_ = new QLabel(this);
    corner_->setAlignment(Qt::AlignCenter);
    corner_->setTextFormat(Qt::PlainText);
    corner_->setAutoFillBackground(true);
    // The corner label mirrors cell (0, 0), so it follows each header change. A resize resets the
    // model, so the heading row and column are hidden again afterwards.
    connect(&model_, &QAbstractItemModel::headerDataChanged, this, [this] { placeCorner(); });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { applyFixedLayout(); });
    setDefaultColWidth(defaultColWidth_);
    setDefaultRowHeight(defaultRowHeight_);
    applyFixedLayout();

    copy_ = new QAction(QStringLiteral("&Copy"), this);
    copy_->setObjectName(QStringLiteral("actCopy"));
    copy_->setShortcut(QKeySequence::Copy);
    // The shortcut acts only while the grid or one of its children has focus, so two grids on a
    // page each copy their own cells.
    copy_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copy_);
    connect(copy_, &QAction::triggered, this, [this] { copyToClipboard(false); });
    copyTable_ = new QAction(QStringLiteral("Copy &Whole Table"), this);
    copyTable_->setObjectName(QStringLiteral("actCopyTable"));
    // The whole-table action sits only in the context menu and has no shortcut.
    connect(copyTable_, &QAction::triggered, this, [this] { copyToClipboard(true); });
}

void TStringGrid::applyFixedLayout()
{
    // The heading row and column appear in the header bars, so their body copies are hidden to
    // avoid showing them twice.
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedColumns_ > 0);
    if (fixedRows_ > 0 && model_.rowCount() > 0)
        setRowHidden(0, true);
    if (fixedColumns_ > 0 && model_.columnCount() > 0)
        setColumnHidden(0, true);
    placeCorner();
}

void TStringGrid::placeCorner()
{
    // The corner exists only when both heading bars do; otherwise the visible bar reaches the
    // corner by itself.
    const bool show = fixedRows_ > 0 && fixedColumns_ > 0;
    corner_->setVisible(show);
    if (!show)
        return;
    corner_->setText(model_.cell(0, 0));
    const QColor c = model_.cellColor(0, 0);
    QPalette p = corner_->palette();
    p.setColor(QPalette::Window, c.isValid() ? c : theme::buttonFace());
    // Text colour follows the background: contrasting text on a set colour, else the theme's text
    // ink on the button face.
    p.setColor(QPalette::WindowText, c.isValid() ? theme::contrastingText(c) : theme::ink(theme::Ink::Text, theme::buttonFace()));
    corner_->setPalette(p);
    // The label covers exactly the spot where the two header bars meet, inside the frame, and is
    // raised above the view's own corner.
    corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    corner_->raise();
}

void TStringGrid::setColCount(int columns)
{
    model_.resize(columns, model_.rowCount());
}

void TStringGrid::setRowCount(int rows)
{
    model_.resize(model_.columnCount(), rows);
}

void TStringGrid::setDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width);
    // The heading column lives in the vertical header bar, so that bar takes the default column
    // width.
    if (fixedColumns_ > 0)
        verticalHeader()->setFixedWidth(width);
    placeCorner();
}

void TStringGrid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height);
    if (fixedRows_ > 0)
        horizontalHeader()->setFixedHeight(height);
    placeCorner();
}

void TStringGrid::setColWidth(int column, int width)
{
    // Column 0 of a grid with a heading column is the header bar, whose width is set instead of
    // the hidden column's.
    if (column == 0 && fixedColumns_ > 0)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(column, width);
    placeCorner();
}

int TStringGrid::colWidth(int column) const
{
    // The same mapping on reading: column 0's width is the header bar's width.
    if (column == 0 && fixedColumns_ > 0)
        return verticalHeader()->width();
    return columnWidth(column);
}

void TStringGrid::setRowHeight(int row, int height)
{
    // Row 0 of a grid with a heading row is the horizontal header bar, so its height is what
    // changes.
    if (row == 0 && fixedRows_ > 0)
        horizontalHeader()->setFixedHeight(height);
    else
        QTableView::setRowHeight(row, height);
    placeCorner();
}

void TStringGrid::setSelectionColors(const QColor& background, const QColor& text)
{
    QPalette p = palette();
    // Active and Inactive both get the colours, so the selection looks the same when the grid
    // loses focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, background);
        p.setColor(group, QPalette::HighlightedText, text);
    }
    setPalette(p);
}

void TStringGrid::setBoldFocusedCell(bool on)
{
    boldFocused_ = on;
    // Turning it off clears the bold cell at once; turning it on takes effect at the next
    // current-cell change.
    if (!on)
        model_.setBoldCell(-1, -1);
}

void TStringGrid::setWholeRowSelection(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TStringGrid::selectCell(int column, int row)
{
    // An out-of-range cell gives an invalid index and leaves the current cell as it is.
    const QModelIndex i = model_.index(row, column);
    if (i.isValid())
        setCurrentIndex(i);
}

int TStringGrid::selectedColumn() const
{
    // -1 means no current cell.
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

int TStringGrid::selectedRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

QPoint TStringGrid::mouseToCell(const QPoint& viewportPosition) const
{
    const QModelIndex i = indexAt(viewportPosition);
    return i.isValid() ? QPoint(i.column(), i.row()) : QPoint(-1, -1);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class runs first, so selection and current cell are already updated when the
    // signals arrive.
    QTableView::mouseReleaseEvent(event);
    const QPoint c = mouseToCell(event->position().toPoint());
    // What the clicks start runs here, under the program's error handler.
    handleErrors([&] {
        // mouseReleased fires even outside the cells, with (-1, -1), while cellClicked fires only
        // on a cell.
        Q_EMIT mouseReleased(c.x(), c.y());
        if (c.x() >= 0)
            Q_EMIT cellClicked(c.x(), c.y());
    })();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QPoint c = mouseToCell(event->position().toPoint());
    handleErrors([&] { Q_EMIT cellDoubleClicked(c.x(), c.y()); })();
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QPoint c = mouseToCell(event->position().toPoint());
    handleErrors([&] { Q_EMIT mouseMoved(c.x(), c.y()); })();
}

void TStringGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The corner label is a plain child rather than part of the view's layout, so it is placed
    // again after each resize.
    placeCorner();
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The bold cell follows the current cell only while the feature is on.
    if (boldFocused_)
        model_.setBoldCell(current.column(), current.row());
}

// ---------------------------------------------------------- spreadsheets

QStringList TStringGrid::headingTexts() const
{
    QStringList row;
    // No heading row gives an empty list; otherwise every column, heading column included, trimmed
    // of blanks.
    if (fixedRows_ == 0 || model_.rowCount() == 0)
        return row;
    row.reserve(model_.columnCount());
    for (int c = 0; c < model_.columnCount(); ++c)
        row << model_.cell(c, 0).trimmed();
    return row;
}

tabletext::Table TStringGrid::bodyTexts() const
{
    tabletext::Table rows;
    const int columns = model_.columnCount();
    rows.reserve(std::max(0, model_.rowCount() - fixedRows_));
    // The body starts after the heading row. Example: 3 model rows with one heading row give 2
    // body rows, model rows 1 and 2.
    for (int r = fixedRows_; r < model_.rowCount(); ++r) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << model_.cell(c, r).trimmed();
        rows << row;
    }
    return rows;
}

void TStringGrid::setTextColumn(int column)
{
    // Repeating a column does no harm: columnKinds only marks it again.
    textColumns_.push_back(column);
}

std::vector<tabletext::ColumnKind> TStringGrid::columnKinds() const
{
    // Every column starts as Auto. Example: 4 columns after setTextColumn(1) give {Auto, Text,
    // Auto, Auto}; a marked column beyond the current count is ignored.
    std::vector<tabletext::ColumnKind> kinds(static_cast<std::size_t>(std::max(0, model_.columnCount())),
                                             tabletext::ColumnKind::Auto);
    for (const int c : textColumns_)
        if (c >= 0 && c < static_cast<int>(kinds.size()))
            kinds[static_cast<std::size_t>(c)] = tabletext::ColumnKind::Text;
    return kinds;
}

QString TStringGrid::clipboardText(bool wholeTable) const
{
    std::vector<tabletext::Cell> selected;
    // For wholeTable no cells are passed, which the header documents as the heading row and whole
    // body.
    if (!wholeTable && selectionModel()) {
        const bool wholeRows = selectionBehavior() == QAbstractItemView::SelectRows;
        // Hidden rows and columns (the headings) are never among these.
        for (const QModelIndex& i : selectedIndexes()) {
            // Rows are shifted to body numbering to match bodyTexts, while columns stay model
            // columns because bodyTexts keeps the heading column.
            selected.push_back({i.row() - fixedRows_, i.column()});
            // In whole-row selection the hidden heading column is never selected, so its cell is
            // added for each selected cell so the copied rows carry their heading.
            if (wholeRows && fixedColumns_ > 0)
                selected.push_back({i.row() - fixedRows_, 0});
        }
    }
    return tabletext::clipboardText(headingTexts(), bodyTexts(), selected);
}

void TStringGrid::copyToClipboard(bool wholeTable)
{
    QGuiApplication::clipboard()->setText(clipboardText(wholeTable));
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    // The view's own Copy takes only the current cell.
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard(false);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The grid's own menu; the page's menu stays outside the grids.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuGridCopy"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(copy_);
    menu->addAction(copyTable_);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace larkspan
