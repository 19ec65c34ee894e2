/*
 * Creates a fresh database for each test with the mariadb command-line client, loads the program's
 * init.sql and then function.sql into it, and opens the application's Session on it. runClient()
 * is the one path to the client: runSql() hands it a statement and runScript() a file as stdin.
 * scalar() and rows() read through the Session's connection. The constructor stops at its first
 * failure and keeps the reason in m_error; the destructor closes the session's connection and
 * removes it.
 */
#include "testdatabase.h"

#include "session.h"
#include "sqlstatement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QStringList clientArguments(const ConnectionSettings &s)
{
    // --no-defaults keeps option files on the machine from changing the connection.
    return {QStringLiteral("--no-defaults"), QStringLiteral("-h"), s.host, QStringLiteral("-P"),
            QString::number(s.port), QStringLiteral("-u"), s.user, QStringLiteral("--default-character-set=utf8mb4")};
}

bool runClient(const ConnectionSettings &s, const QString &database, const QString &stdinFile,
               const QString &sql, QString *error)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password goes through MYSQL_PWD instead of the argument list.
    env.insert(QStringLiteral("MYSQL_PWD"), s.password);
    client.setProcessEnvironment(env);
    QStringList args = clientArguments(s);
    // The statement goes with -e, and the database as the last argument; both are left out when
    // empty.
    if (!sql.isEmpty())
        args << QStringLiteral("-e") << sql;
    if (!database.isEmpty())
        args << database;
    if (!stdinFile.isEmpty())
        client.setStandardInputFile(stdinFile);
    client.start(QStringLiteral("mariadb"), args);
    // The client must start within 10 seconds, and gets up to 120 seconds to finish.
    if (!client.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("mariadb client did not start: ") + client.errorString();
        return false;
    }
    client.waitForFinished(120000);
    // A crash or non-zero exit fails, and the client's stderr becomes the error.
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(client.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

ConnectionSettings TestDatabase::serverSettings()
{
    ConnectionSettings s;
    s.host = qEnvironmentVariable("DAGANG_TEST_HOST", QStringLiteral("127.0.0.1"));
    // An unset or non-numeric DAGANG_TEST_PORT reads as 0, so the port falls back to 33062.
    s.port = qEnvironmentVariableIntValue("DAGANG_TEST_PORT");
    if (s.port == 0)
        s.port = 33062;
    // Only server-level settings are returned; each TestDatabase adds its own database name.
    s.database.clear();
    return s;
}

QString TestDatabase::programDir()
{
    return QStringLiteral(DAGANG_PROGRAM_DIR);
}

TestDatabase::TestDatabase(const QString &name)
{
    m_settings = serverSettings();
    // The test's name gets the prefix "t_", so "sales" works on t_sales, and its scratch databases
    // are t_sales_pulih and t_sales_lama.
    m_settings.database = QStringLiteral("t_") + name;
    const QString dir = programDir();
    QString error;
    // A restore's scratch databases left by an earlier run that was cut off
    // go too: a restore refuses to run beside them.
    const QString create = QStringLiteral("DROP DATABASE IF EXISTS `%1_pulih`; DROP DATABASE IF EXISTS `%1_lama`; "
                                          "DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 "
                                          "COLLATE utf8mb4_general_ci")
                               .arg(m_settings.database);
    // The drop and create run with no default database, since the target may not exist yet.
    if (!runClient(m_settings, QString(), QString(), create, &error)) {
        m_error = QStringLiteral("The private test server at %1:%2 cannot be used: %3")
                      .arg(m_settings.host).arg(m_settings.port).arg(error);
        return;
    }
    // init.sql runs before function.sql; the first script that fails is named in m_error.
    for (const QString &file : {QStringLiteral("init.sql"), QStringLiteral("function.sql")}) {
        if (!runScript(QDir(dir).filePath(file), &error)) {
            m_error = file + QStringLiteral(": ") + error;
            return;
        }
    }
    // The program folder is set before Session::open().
    Session::setProgramFolder(dir);
    if (!Session::open(m_settings))
        m_error = QStringLiteral("The session could not connect to %1").arg(m_settings.database);
}

TestDatabase::~TestDatabase()
{
    {
        // The handle is kept in a block so that no copy is alive when removeDatabase() runs.
        QSqlDatabase db = Session::db();
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(Session::connectionName());
}

bool TestDatabase::runScript(const QString &path, QString *error) const
{
    if (!QFile::exists(path)) {
        if (error)
            *error = QStringLiteral("missing ") + path;
        return false;
    }
    // The script is fed to the client as stdin, on the test's database.
    return runClient(m_settings, m_settings.database, path, QString(), error);
}

bool TestDatabase::runSql(const QString &sql, QString *error) const
{
    return runClient(m_settings, m_settings.database, QString(), sql, error);
}

QString TestDatabase::scalar(const QString &sql)
{
    SqlStatement st(Session::db(), sql);
    // No row or a failed query gives a "<no row: ...>" text with the error, so a comparison shows
    // it.
    if (!st.execFirst())
        return QStringLiteral("<no row: %1>").arg(st.errorText());
    return st.query().value(0).toString();
}

QStringList TestDatabase::rows(const QString &sql, SqlStatement::Params params)
{
    SqlStatement st(Session::db(), sql);
    st.bind(params);
    if (!st.exec())
        return {st.errorText()};
    QStringList out;
    while (st.query().next()) {
        QStringList cells;
        for (int c = 0; c < st.query().record().count(); ++c)
            cells << st.query().value(c).toString();
        // The cells of each row are joined by '|', so (1, PCS) reads "1|PCS"; a failed query gives
        // one line with its error text.
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
