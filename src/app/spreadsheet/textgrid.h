#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

namespace Spreadsheet {

// The rows and columns of cell texts that a window hands to an export.
// Row 0 holds the column titles, the data rows follow. A cell outside the
// grid reads as empty.
class TextGrid
{
public:
    TextGrid() = default;
    TextGrid(int rows, int columns);
    // Columns: the widest row.
    static TextGrid fromRows(const QList<QStringList> &rows);
    // Row 0 from the horizontal header titles, then the model's rows as
    // displayed (Qt::DisplayRole).
    static TextGrid fromModel(const QAbstractItemModel &model);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    QString cell(int row, int column) const;
    // Grows the grid when the cell lies outside it.
    void setCell(int row, int column, const QString &text);

private:
    int m_rows = 0;
    int m_columns = 0;
    QList<QString> m_cells; // row by row
};

} // namespace Spreadsheet
