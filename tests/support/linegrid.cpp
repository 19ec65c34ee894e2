/*
 * Reads a QTableView's model back as text, in one of two ways. The first picks columns by field
 * name, found through the header's UserRole. The second uses the columns the header shows, in
 * visual order, skipping hidden ones. Every row of the model is read, whether or not it is
 * scrolled into view. modelText() dumps every model column, hidden or not, with the header titles
 * as its first line.
 */
#include "linegrid.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace LineGridReader {

namespace {

// The grid's model names each column's field under this header role.
constexpr int kFieldNameRole = Qt::UserRole;

int columnOf(const QAbstractItemModel *model, const QString &field)
{
    // The first column whose field name matches is used; -1 when none does.
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, kFieldNameRole).toString() == field)
            return c;
    }
    return -1;
}

// The model columns the grid shows, in the order shown.
QList<int> shownColumns(const QTableView *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        // Mapping each visual position to its logical column reads moved columns in the order the
        // user sees them.
        const int logical = header->logicalIndex(visual);
        if (!grid->isColumnHidden(logical))
            columns << logical;
    }
    return columns;
}

QString cell(const QAbstractItemModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

} // namespace

QList<QStringList> rows(const QTableView *grid, const QStringList &fields)
{
    const QAbstractItemModel *model = grid->model();
    QList<int> columns;
    for (const QString &f : fields)
        columns << columnOf(model, f);
    QList<QStringList> out;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList line;
        for (int i = 0; i < fields.size(); ++i)
            line << (columns.at(i) < 0 ? QStringLiteral("<no field %1>").arg(fields.at(i)) : cell(model, row, columns.at(i)));
        out << line;
    }
    return out;
}

QStringList titles(const QTableView *grid)
{
    QStringList out;
    for (int column : shownColumns(grid))
        out << grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return out;
}

QList<QStringList> shownRows(const QTableView *grid)
{
    const QAbstractItemModel *model = grid->model();
    const QList<int> columns = shownColumns(grid);
    QList<QStringList> out;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList line;
        for (int column : columns)
            line << cell(model, row, column);
        out << line;
    }
    return out;
}

int currentRow(const QTableView *grid)
{
    const QModelIndex index = grid->currentIndex();
    // -1 when the grid has no current cell.
    return index.isValid() ? index.row() : -1;
}

QStringList modelText(const QTableView *grid)
{
    const QAbstractItemModel *m = grid->model();
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < m->columnCount(); ++c)
        cells << m->headerData(c, Qt::Horizontal).toString();
    lines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < m->rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

} // namespace LineGridReader
