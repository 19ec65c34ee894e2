#include "session.h"

#include "dbconnection.h"
#include "serverchoice.h"

namespace {
QString g_name = QStringLiteral("MyConnection");
QString g_folder;
QString g_sslCa;
QString g_maintenanceUser;
QSqlError g_openError;
}

namespace Session {

QSqlDatabase db()
{
    return QSqlDatabase::database(g_name, false);
}

bool open(const ConnectionSettings &settings)
{
    QSqlDatabase db = QSqlDatabase::contains(g_name) ? QSqlDatabase::database(g_name, false)
                                                     : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), g_name);
    db.close();
    db.setDatabaseName(settings.database);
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
    g_sslCa = settings.sslCa;
    g_maintenanceUser = settings.maintenanceUser;
    g_openError = QSqlError();
    const QList<ServerAddress> servers = settings.servers();
    DbConnection::setServers(db, servers);
    bool clusterNode = false;
    if (!ServerChoice::openFirstReady(db, servers, 0, nullptr, &clusterNode, &g_openError))
        return false;
    DbConnection::setClusterNode(db, clusterNode);
    return true;
}

QSqlError lastOpenError()
{
    return g_openError;
}

ConnectionSettings connectionSettings()
{
    const QSqlDatabase d = db();
    ConnectionSettings s;
    s.host = d.hostName();
    s.port = d.port();
    s.database = d.databaseName();
    s.user = d.userName();
    s.password = d.password();
    s.sslCa = g_sslCa;
    s.maintenanceUser = g_maintenanceUser;
    return s;
}

QString programFolder()
{
    return g_folder;
}

void setProgramFolder(const QString &folder)
{
    g_folder = folder;
}

void setConnectionName(const QString &name)
{
    g_name = name;
}

QString connectionName()
{
    return g_name;
}

} // namespace Session
