#pragma once
// The cells a cross table prints: rows and columns in the order in which
// their keys were first added (never sorted), one text per cell. A cell that
// was never set is empty.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace larkspan::reports {

class CrossTableData {
public:
    CrossTableData() = default;

    // Sets the cell at (rowKey, columnKey), adding the row and the column
    // when their keys are new.
    void addValue(int rowKey, int columnKey, const QString& cell);

    // A grid's cells, heading row and heading column included: row r of the
    // grid becomes the table's row key r + 1 and column c its column key
    // c + 1, added row by row and within a row column by column.
    static CrossTableData fromGrid(const std::vector<QStringList>& gridRows);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return columnCount_; }
    bool isEmpty() const { return rows_.empty(); }
    // The cell in the row and column at those positions (from 0).
    QString cell(int row, int column) const;
    const QStringList& row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

private:
    QHash<int, int> rowIndex_;
    QHash<int, int> columnIndex_;
    int columnCount_ = 0;
    // Each row holds as many cells as columns existed when it was last set.
    std::vector<QStringList> rows_;
};

} // namespace larkspan::reports
