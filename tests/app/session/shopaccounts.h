#pragma once

// The two accounts of a shop's server, made for a test's own database on
// the private server by its all-rights account, with the grants a shop's
// server setup gives them: the everyday account only data statements,
// EXECUTE and temporary tables; the maintenance account everything on the
// database and on the restore's scratch and old databases, nothing global.

#include "connectionsettings.h"
#include "testdatabase.h"

#include <QString>

struct ShopAccounts {
    ConnectionSettings everyday;     // the everyday account, its maintenanceUser set
    QString maintenancePassword;
    QString error;                   // empty when both accounts were made
};

inline ShopAccounts makeShopAccounts(const TestDatabase &db, const QString &tag)
{
    ShopAccounts a;
    a.everyday = db.settings();
    a.everyday.user = QStringLiteral("pakai_") + tag;
    a.everyday.password = QStringLiteral("Pakai") + tag + QStringLiteral("123456789012345678");
    a.everyday.maintenanceUser = QStringLiteral("rawat_") + tag;
    a.maintenancePassword = QStringLiteral("Rawat") + tag + QStringLiteral("x9");
    const QString name = db.settings().database;
    QString escaped = name;
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    QString sql;
    for (const QString &host : {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}) {
        const QString pakai = QStringLiteral("'%1'@'%2'").arg(a.everyday.user, host);
        const QString rawat = QStringLiteral("'%1'@'%2'").arg(a.everyday.maintenanceUser, host);
        sql += QStringLiteral("DROP USER IF EXISTS %1; DROP USER IF EXISTS %2;"
                              "CREATE USER %1 IDENTIFIED BY '%3'; CREATE USER %2 IDENTIFIED BY '%4';"
                              "GRANT SELECT, INSERT, UPDATE, DELETE, EXECUTE, CREATE TEMPORARY TABLES, LOCK TABLES, "
                              "SHOW VIEW ON `%5`.* TO %1;"
                              "GRANT ALL PRIVILEGES ON `%6`.* TO %2; GRANT ALL PRIVILEGES ON `%6\\_pulih`.* TO %2;"
                              "GRANT ALL PRIVILEGES ON `%6\\_lama`.* TO %2;")
                   .arg(pakai, rawat, a.everyday.password, a.maintenancePassword, name, escaped);
    }
    db.runSql(sql, &a.error);
    return a;
}
