/*
 * Binds a record's named values onto a statement's placeholders, one by one.
 */
#include "mastervalues.h"

#include "sqlstatement.h"

void bindValues(SqlStatement &statement, const MasterValues &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
}
