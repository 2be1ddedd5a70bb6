/*
 * Stores a cross table's cells in the order their keys first arrive. Two hashes map row keys and
 * column keys to positions. Rows are only padded as far as the columns actually set in them, so
 * cell() returns empty text for any position past a row's end.
 */
#include "reports/engine/CrossTableData.h"

namespace larkspan::reports {

void CrossTableData::addValue(int rowKey, int columnKey, const QString& cell)
{
    auto rowIt = rowIndex_.constFind(rowKey);
    if (rowIt == rowIndex_.constEnd()) {
        // A new key goes to the end: adding keys 5 and then 2 puts them at positions 0 and 1.
        rowIt = rowIndex_.insert(rowKey, static_cast<int>(rows_.size()));
        rows_.emplace_back();
    }
    auto columnIt = columnIndex_.constFind(columnKey);
    if (columnIt == columnIndex_.constEnd())
        columnIt = columnIndex_.insert(columnKey, columnCount_++);
    QStringList& cells = rows_[static_cast<std::size_t>(*rowIt)];
    const int column = *columnIt;
    // Missing cells up to the target column are filled with empty strings.
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = cell;
}

CrossTableData CrossTableData::fromGrid(const std::vector<QStringList>& gridRows)
{
    CrossTableData table;
    table.rows_.reserve(gridRows.size());
    int r = 0;
    for (const QStringList& gridRow : gridRows) {
        ++r;
        int c = 0;
        for (const QString& text : gridRow)
            table.addValue(r, ++c, text);
    }
    return table;
}

QString CrossTableData::cell(int row, int column) const
{
    // at() throws std::out_of_range when the row is past the end.
    const QStringList& cells = rows_.at(static_cast<std::size_t>(row));
    return column < cells.size() ? cells.at(column) : QString();
}

} // namespace larkspan::reports
