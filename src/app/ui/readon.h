#pragma once

#include <functional>

class DataGrid;

// A list that reads its rows in steps (the first screenful at once, more as
// the user goes on) reads on when the current record becomes the last row
// the grid holds, or when the scroll bar reaches its bottom.
void readOnAtEnd(DataGrid *grid, std::function<void()> readMore);
