/*
 * Keeps the program's one named connection, and the settings that cannot be read back from it, in
 * file-level globals. open() prepares the connection under the current name, remembers the CA and
 * maintenance account, and opens it on the first ready server counted from index 0.
 * connectionSettings() then rebuilds the settings from the live connection plus those remembered
 * values.
 */
#include "session.h"

#include "connectionsetup.h"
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
    // Looks the connection up without opening it.
    return QSqlDatabase::database(g_name, false);
}

bool open(const ConnectionSettings &settings)
{
    QSqlDatabase db = prepareConnection(g_name, settings, settings.database);
    g_sslCa = settings.sslCa;
    g_maintenanceUser = settings.maintenanceUser;
    // Cleared first, so a success leaves no earlier failure behind.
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
