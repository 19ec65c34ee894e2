/*
 * Turns each failed statement, store write or grid open into an error message through messages()
 * and a false result, so callers only branch on the bool.
 */
#include "runstatement.h"

#include "datagrid.h"
#include "messages.h"
#include "session.h"

bool runOrShow(SqlStatement &statement)
{
    if (statement.exec())
        return true;
    messages().error(statement.errorText());
    return false;
}

bool writtenOrShow(const MasterStore::Result &written)
{
    if (!written.ok)
        messages().error(written.error);
    return written.ok;
}

bool runOrShow(const QString &sql, SqlStatement::Params params)
{
    SqlStatement statement(Session::db(), sql);
    statement.bind(params);
    return runOrShow(statement);
}

bool firstRowOrShow(SqlStatement &statement, bool *failed)
{
    const bool ran = runOrShow(statement);
    if (failed)
        *failed = !ran;
    // first() is tried only when the statement ran, so an empty result returns false while *failed
    // stays false.
    return ran && statement.query().first();
}

bool openOrShow(DataGrid *grid, SqlStatement &statement)
{
    if (grid->open(statement))
        return true;
    messages().error(grid->errorText());
    return false;
}
