/*
 * Opens a named QMYSQL connection with the test settings, like the session's; the destructor
 * closes it, drops its own handle and then removes the connection by name.
 */
#include "secondconnection.h"

#include <QSqlError>

SecondConnection::SecondConnection(const ConnectionSettings &settings, const QString &name)
    : m_name(name), m_db(QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name))
{
    m_db.setHostName(settings.host);
    m_db.setPort(settings.port);
    m_db.setDatabaseName(settings.database);
    m_db.setUserName(settings.user);
    m_db.setPassword(settings.password);
    m_db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;CLIENT_FOUND_ROWS"));
    // High precision keeps DECIMAL values as text, as in the session.
    m_db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    m_db.open();
}

SecondConnection::~SecondConnection()
{
    m_db.close();
    // The handle is reset first, because Qt warns about removing a connection that is still in
    // use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString SecondConnection::error() const
{
    return m_db.lastError().text();
}
