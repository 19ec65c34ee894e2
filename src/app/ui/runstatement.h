#pragma once

#include "masterstore.h"
#include "sqlstatement.h"

class DataGrid;

// A window's statement that either runs or shows why not: the one place
// where a failed statement becomes a message box with the server's text
// (in Indonesian first where the cause is known, see DbConnection).
bool runOrShow(SqlStatement &statement);
// The same for a statement with its parameters.
bool runOrShow(const QString &sql, SqlStatement::Params params = {});
// A master store's write: true when written, otherwise false with its
// error shown.
bool writtenOrShow(const MasterStore::Result &written);
// Runs the statement and moves to its first row; false when it failed
// (shown) or found nothing (`*failed` tells which).
bool firstRowOrShow(SqlStatement &statement, bool *failed = nullptr);
// Opens a list grid over the statement, or shows why it could not.
bool openOrShow(DataGrid *grid, SqlStatement &statement);
