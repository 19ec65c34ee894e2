#include "session.h"

namespace {
QString g_name = QStringLiteral("MyConnection");
QString g_folder;
}

namespace Session {

QSqlDatabase db()
{
    return QSqlDatabase::database(g_name, false);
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
