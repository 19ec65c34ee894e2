/*
 * Both the grid's current row and its scroll bar call readMore when they reach the end of what the
 * grid holds.
 */
#include "readon.h"

#include "datagrid.h"

#include <QScrollBar>

void readOnAtEnd(DataGrid *grid, std::function<void()> readMore)
{
    QObject::connect(grid, &DataGrid::currentRowChanged, grid, [grid, readMore](int row) {
        if (row >= 0 && row == grid->model()->rowCount() - 1)
            readMore();
    });
    QObject::connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, grid, [grid, readMore](int value) {
        // A value of 0 is skipped, so a list too short to scroll (maximum 0) reads on only through
        // its current row.
        if (value > 0 && value == grid->verticalScrollBar()->maximum())
            readMore();
    });
}
