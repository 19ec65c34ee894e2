#include "session.h"

#include "dbconnection.h"
#include "serverchoice.h"

namespace {
QString g_name = QStringLiteral("MyConnection");
QString g_folder;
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
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;CLIENT_FOUND_ROWS"));
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const QList<ServerAddress> servers = settings.servers();
    DbConnection::setServers(db, servers);
    bool clusterNode = false;
    if (!ServerChoice::openFirstReady(db, servers, 0, nullptr, &clusterNode))
        return false;
    DbConnection::setClusterNode(db, clusterNode);
    return true;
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
