#pragma once

class QTableView;

// Keeps the columns of a list grid readable on the common shop screen
// (1366 x 768) and larger, one rule for every grid:
// - a column is at least as wide as its caption and the widest text it
//   shows among the rows loaded, and as wide as its window states (or as
//   the user last dragged it) when there is room;
// - when the columns together are wider than the grid, the room a column
//   has beyond what it shows goes first, then the widest column (the name)
//   shows less of its longest text, never less than its caption; every
//   other column stays whole, so codes, amounts and dates are never cut.
// The headers stay interactive: the user may widen any column (the grid
// then scrolls) for as long as the window lives. Nothing is stored.
//
// Attach once, after the grid has its model; the rule follows the grid's
// size and its rows from then on.
void fitColumnsToGrid(QTableView *grid);
