#include "sessionsetup.h"

#include <QSqlError>
#include <QSqlQuery>

namespace SessionSetup {

bool apply(const QSqlDatabase &db, QString *error)
{
    // Keeps every other mode the server has; adds strictness only when
    // neither strict mode is on already.
    QSqlQuery q(db);
    if (q.exec(QStringLiteral(
            "SET SESSION sql_mode = IF(FIND_IN_SET('STRICT_TRANS_TABLES', @@SESSION.sql_mode) > 0 "
            "OR FIND_IN_SET('STRICT_ALL_TABLES', @@SESSION.sql_mode) > 0, @@SESSION.sql_mode, "
            "CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'STRICT_TRANS_TABLES'))")))
        return true;
    if (error)
        *error = q.lastError().databaseText();
    return false;
}

} // namespace SessionSetup
