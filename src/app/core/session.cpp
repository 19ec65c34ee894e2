#include "session.h"

#include "sessionsetup.h"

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
    db.setHostName(settings.host);
    db.setPort(settings.port);
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // An UPDATE answers the rows it found, not the rows it changed: an
    // edit saved again unchanged still finds its record (execEditedUpdate).
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;CLIENT_FOUND_ROWS"));
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!db.open())
        return false;
    if (SessionSetup::apply(db))
        return true;
    db.close();
    return false;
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
