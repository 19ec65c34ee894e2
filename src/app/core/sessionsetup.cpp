/*
 * Holds the workstation's identity in one global and hands it to the server as three session
 * variables once apply() has made the session strict. setUser() changes the identity and passes it
 * on to an already open connection.
 */
#include "sessionsetup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

namespace {
SessionSetup::Identity g_identity{QString(), QString(), QSysInfo::machineHostName()};

bool handOverIdentity(const QSqlDatabase &db, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SET @IDUserAktif = ?, @NamaUserAktif = ?, @Workstation = ?"));
    q.addBindValue(g_identity.userId);
    q.addBindValue(g_identity.userName);
    q.addBindValue(g_identity.workstation);
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().databaseText();
    return false;
}
} // namespace

namespace SessionSetup {

Identity identity()
{
    return g_identity;
}

bool setUser(const QSqlDatabase &db, const QString &userId, const QString &userName, QString *error)
{
    g_identity.userId = userId;
    g_identity.userName = userName;
    // The identity is stored even when handing it over fails; a closed connection gets it at its
    // next apply().
    return !db.isOpen() || handOverIdentity(db, error);
}

bool apply(const QSqlDatabase &db, QString *error)
{
    // Keeps every other mode the server has; adds strictness only when
    // neither strict mode is on already.
    QSqlQuery q(db);
    // NULLIF turns an empty mode into NULL, which CONCAT_WS skips: '' becomes
    // 'STRICT_TRANS_TABLES' and 'NO_ZERO_DATE' becomes 'NO_ZERO_DATE,STRICT_TRANS_TABLES'.
    if (q.exec(QStringLiteral(
            "SET SESSION sql_mode = IF(FIND_IN_SET('STRICT_TRANS_TABLES', @@SESSION.sql_mode) > 0 "
            "OR FIND_IN_SET('STRICT_ALL_TABLES', @@SESSION.sql_mode) > 0, @@SESSION.sql_mode, "
            "CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'STRICT_TRANS_TABLES'))")))
        return handOverIdentity(db, error);
    if (error)
        *error = q.lastError().databaseText();
    return false;
}

} // namespace SessionSetup
