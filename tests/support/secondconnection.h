#pragma once

#include "connectionsettings.h"

#include <QSqlDatabase>
#include <QString>

// A second workstation's connection to the test database, for the tests of
// concurrent saves: opened like the session's (DECIMAL as text), closed and
// removed when it goes. Make, use and drop it on one thread (a thread of
// its own makes its own).
class SecondConnection
{
public:
    // `name` must be unique among the open connections of the process.
    SecondConnection(const ConnectionSettings &settings, const QString &name);
    ~SecondConnection();
    SecondConnection(const SecondConnection &) = delete;
    SecondConnection &operator=(const SecondConnection &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    // Why it did not open (the driver's text).
    QString error() const;
    // The connection itself; a copy kept past this object's end keeps the
    // driver's connection in use.
    QSqlDatabase &db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};
