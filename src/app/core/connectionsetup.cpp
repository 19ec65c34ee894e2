#include "connectionsetup.h"

QSqlDatabase prepareConnection(const QString &name, const ConnectionSettings &settings, const QString &database)
{
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.close();
    db.setDatabaseName(database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // An UPDATE answers the rows it found, not the rows it changed: an
    // edit saved again unchanged still finds its record (execEditedUpdate).
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;CLIENT_FOUND_ROWS");
    // The CA alone makes the client library verify the server's certificate
    // chain against it; the options stay with the connection, so every
    // reopening after a loss verifies again (and ServerChoice refuses a
    // connection left unencrypted).
    if (!settings.sslCa.isEmpty())
        options += QStringLiteral(";SSL_CA=") + settings.sslCa;
    db.setConnectOptions(options);
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return db;
}
