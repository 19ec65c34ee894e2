/*
 * Builds the database for a load run. createDatabase runs the mariadb command-line client through
 * the local client helper: first to drop and recreate the database with none selected, then once
 * per schema script, fed on its standard input with the new database selected, init.sql before
 * function.sql. fill then loads the base data through BenchData, on a connection the caller opens
 * to that database, so createDatabase must succeed first.
 */
#include "loadprepare.h"

#include "datagen.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// One run of the mariadb client: `sql` as its statement, or `script` on
// its input; the password travels in the environment, never on the command
// line.
bool client(const ConnectionSettings &s, const QString &database, const QString &sql, const QString &script,
            QString *error)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password goes in MYSQL_PWD, which the client reads, so it is not visible in the
    // process's argument list.
    env.insert(QStringLiteral("MYSQL_PWD"), s.password);
    run.setProcessEnvironment(env);
    // --no-defaults keeps the client from reading option files, so only these arguments decide
    // host, port, user and character set.
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("-h"), s.host,       QStringLiteral("-P"),
                     QString::number(s.port),       QStringLiteral("-u"), s.user,       QStringLiteral("--default-character-set=utf8mb4")};
    if (!sql.isEmpty())
        args << QStringLiteral("-e") << sql;
    if (!database.isEmpty())
        args << database;
    // A script is fed as the process's standard input rather than as an argument.
    if (!script.isEmpty())
        run.setStandardInputFile(script);
    run.start(QStringLiteral("mariadb"), args);
    // The client is given 10 seconds to start; a missing program fails here with the process
    // error.
    if (!run.waitForStarted(10000)) {
        *error = QStringLiteral("Program mariadb tidak dapat dijalankan: ") + run.errorString();
        return false;
    }
    // Each run is given up to five minutes to finish, enough for the full schema scripts.
    run.waitForFinished(300000);
    // A crash or a non-zero exit both fail. The client's stderr is the message, or the exit code
    // when stderr is empty.
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        *error = QString::fromLocal8Bit(run.readAllStandardError()).trimmed();
        if (error->isEmpty())
            *error = QStringLiteral("mariadb berhenti dengan kode %1").arg(run.exitCode());
        return false;
    }
    return true;
}

} // namespace

namespace LoadPrepare {

bool createDatabase(const ConnectionSettings &settings, const QString &programDir, QString *error)
{
    // The database name is placed between backticks on both statements; the old database and all
    // its data go first.
    const QString create = QStringLiteral("DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 "
                                          "COLLATE utf8mb4_general_ci")
                               .arg(settings.database);
    if (!client(settings, QString(), create, QString(), error))
        return false;
    // init.sql runs before function.sql, and the loop stops at the first missing or failing
    // script.
    for (const QString &file : {QStringLiteral("init.sql"), QStringLiteral("function.sql")}) {
        const QString path = QDir(programDir).filePath(file);
        if (!QFile::exists(path)) {
            *error = QStringLiteral("Berkas %1 tidak ada (program belum dibangun?)").arg(path);
            return false;
        }
        // The script's file name is put in front of the client's message so the error shows which
        // script failed.
        if (!client(settings, settings.database, QString(), path, error)) {
            *error = file + QStringLiteral(": ") + *error;
            return false;
        }
    }
    return true;
}

bool fill(const QSqlDatabase &db, quint32 seed, QString *error)
{
    BenchData data(db, seed);
    // The && chain stops at the first step that fails, and BenchData's error text names it.
    const bool ok = data.units() && data.categories(20) && data.suppliers(40) && data.customers(200)
                    && data.items(3000, 3) && data.agents(12) && data.purchases(150, 20);
    if (!ok)
        *error = data.errorText();
    return ok;
}

} // namespace LoadPrepare
