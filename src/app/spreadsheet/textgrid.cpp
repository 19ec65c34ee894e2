/*
 * Keeps cell texts in one flat list, row by row, so cell (r, c) sits at index r × columns + c: in
 * a 3-column grid, cell (2, 1) is index 7. The factories size the grid up front, setCell rebuilds
 * a larger grid when it is written outside the bounds, and cell returns an empty text outside
 * them.
 */
#include "textgrid.h"

#include <QAbstractItemModel>

namespace Spreadsheet {

// Negative sizes become 0, and the product is taken in qsizetype so that large sizes do not
// overflow int.
TextGrid::TextGrid(int rows, int columns)
    : m_rows(qMax(rows, 0)), m_columns(qMax(columns, 0))
{
    m_cells.resize(qsizetype(m_rows) * m_columns);
}

TextGrid TextGrid::fromRows(const QList<QStringList> &rows)
{
    qsizetype columns = 0;
    for (const QStringList &row : rows)
        columns = qMax(columns, row.size());
    TextGrid grid(int(rows.size()), int(columns));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.m_cells[qsizetype(r) * grid.m_columns + c] = rows[r][c];
    return grid;
}

TextGrid TextGrid::fromModel(const QAbstractItemModel &model)
{
    const int columns = model.columnCount();
    // One extra row holds the header titles, so model row r lands at grid row r + 1.
    TextGrid grid(model.rowCount() + 1, columns);
    for (int c = 0; c < columns; ++c)
        grid.setCell(0, c, model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            grid.setCell(r + 1, c, model.data(model.index(r, c), Qt::DisplayRole).toString());
    return grid;
}

QString TextGrid::cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return {};
    return m_cells[qsizetype(row) * m_columns + column];
}

void TextGrid::setCell(int row, int column, const QString &text)
{
    if (row < 0 || column < 0)
        return;
    if (row >= m_rows || column >= m_columns) {
        TextGrid grown(qMax(m_rows, row + 1), qMax(m_columns, column + 1));
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c)
                grown.m_cells[qsizetype(r) * grown.m_columns + c] = cell(r, c);
        *this = std::move(grown);
    }
    m_cells[qsizetype(row) * m_columns + column] = text;
}

} // namespace Spreadsheet
