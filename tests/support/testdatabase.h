#pragma once

#include "connectionsettings.h"
#include "sqlstatement.h"

#include <QString>
#include <QStringList>

// A fresh database on the private test server for one test program, loaded
// from the assembled init.sql and function.sql, and the program's shared
// connection (Session::db()) open on it the way the program opens it. A
// missing server is a failure, never a skip. Widget-free: the tests of the
// stores use it without a window library.
class TestDatabase
{
public:
    // `name` becomes part of the database name ("t_<name>").
    explicit TestDatabase(const QString &name);
    // Closes and removes the shared connection.
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    const ConnectionSettings &settings() const { return m_settings; }

    // Runs an SQL script file with the mariadb client (DELIMITER allowed).
    bool runScript(const QString &path, QString *error = nullptr) const;
    // Runs SQL text with the mariadb client.
    bool runSql(const QString &sql, QString *error = nullptr) const;
    // The first column of the first row of `sql` on the session, as text.
    static QString scalar(const QString &sql);
    // Every row of `sql` on the session with `params` bound, its columns
    // joined by "|" (NULL as empty); a failed statement gives the server's
    // text as the only row.
    static QStringList rows(const QString &sql, SqlStatement::Params params = {});

    static ConnectionSettings serverSettings(); // the private server, no database
    static QString programDir();                // where init.sql and the scripts are

private:
    ConnectionSettings m_settings;
    QString m_error;
};

// Fails the current test function when the database could not be made.
#define REQUIRE_DATABASE(db) QVERIFY2((db).ok(), qPrintable((db).error()))
