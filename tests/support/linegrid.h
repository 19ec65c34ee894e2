#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableView;

// Reads a note window's line grid (a LineTableView found by name) the way
// the user sees it, so that window tests compare the lines on screen.
namespace LineGridReader {

// Per line, the texts of `fields` (field names such as "Kode", "Qty",
// "Subtotal"), whether the grid shows them or not. A field the grid does
// not have reads "<no field NAME>", so the comparison fails by name.
QList<QStringList> rows(const QTableView *grid, const QStringList &fields);
// The titles of the columns shown, left to right.
QStringList titles(const QTableView *grid);
// Per line, the texts of the columns shown, left to right.
QList<QStringList> shownRows(const QTableView *grid);
// Every column of the grid's model, shown or not: the header line, then a
// line per row, the cells joined by tabs.
QStringList modelText(const QTableView *grid);
// The index of the current line; -1 when none.
int currentRow(const QTableView *grid);

} // namespace LineGridReader
