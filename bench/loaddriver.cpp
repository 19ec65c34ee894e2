// The load driver: N workstations as N processes against one server, each
// saving a random mix of documents through the stores for a given time or
// count, then the checks of the database with SQL only (bench/README.md).
//
//   load_driver --host H --port P --database NAME --processes N
//               (--seconds S | --count C) [--seed X] [--prepare]
//
// The parent starts its children as `load_driver ... --worker K --log F`,
// waits for them, reads their logs, prints the figures and the checks, and
// exits 0 only when every worker finished and every check holds.

#include "loadchecks.h"
#include "loadfigures.h"
#include "loadlog.h"
#include "loadprepare.h"
#include "loadworker.h"

#include "connectionsettings.h"
#include "session.h"
#include "sqlstatement.h"
#include "tdm.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char *const kPasswordVariable = "DAGANG_LOAD_DB_PASSWORD";

struct Run {
    ConnectionSettings settings;
    int processes = 1;
    double seconds = 0;
    int count = 0;
    quint32 seed = 1;
    bool prepare = false;
    int worker = 0; // 0: the parent
    QString log;
};

void say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void complain(const QString &text)
{
    std::fprintf(stderr, "load_driver: %s\n", qPrintable(text));
    std::fflush(stderr);
}

bool parse(const QCoreApplication &app, Run *run, QString *error)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Beberapa workstation menyimpan dokumen bersamaan, lalu database diperiksa."));
    p.addHelpOption();
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Server database."), QStringLiteral("host"),
                                  QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port server."), QStringLiteral("port"),
                                  QStringLiteral("3306"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Nama database."), QStringLiteral("nama"));
    const QCommandLineOption user(QStringLiteral("db-user"), QStringLiteral("User koneksi database."), QStringLiteral("user"),
                                  QStringLiteral("pemakai"));
    const QCommandLineOption password(QStringLiteral("db-password"), QStringLiteral("Password koneksi database."),
                                      QStringLiteral("password"), QStringLiteral("qzv"));
    const QCommandLineOption processes(QStringLiteral("processes"), QStringLiteral("Jumlah workstation (proses)."),
                                       QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Lama tiap workstation bekerja."),
                                     QStringLiteral("detik"));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Jumlah aksi tiap workstation."),
                                   QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Benih acak."), QStringLiteral("x"),
                                  QStringLiteral("20240101"));
    const QCommandLineOption prepare(QStringLiteral("prepare"), QStringLiteral("Buat database baru berisi data dasar."));
    const QCommandLineOption worker(QStringLiteral("worker"), QStringLiteral("(internal) nomor workstation."),
                                    QStringLiteral("k"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("(internal) berkas log workstation."),
                                 QStringLiteral("berkas"));
    p.addOptions({host, port, database, user, password, processes, seconds, count, seed, prepare, worker, log});
    p.process(app);

    const auto number = [&](const QCommandLineOption &o, int low, int *out) {
        bool ok = false;
        const int v = p.value(o).toInt(&ok);
        if (!ok || v < low) {
            *error = QStringLiteral("--%1 harus bilangan bulat >= %2").arg(o.names().first()).arg(low);
            return false;
        }
        *out = v;
        return true;
    };
    run->settings.host = p.value(host);
    run->settings.user = p.value(user);
    run->settings.password = p.isSet(password) || !qEnvironmentVariableIsSet(kPasswordVariable)
                                 ? p.value(password)
                                 : qEnvironmentVariable(kPasswordVariable);
    run->settings.database = p.value(database);
    // The name goes into CREATE DATABASE as text: letters, digits, '_' only.
    if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_]{1,64}$")).match(run->settings.database).hasMatch()) {
        *error = QStringLiteral("--database wajib diisi, hanya huruf, angka dan '_'");
        return false;
    }
    int seedValue = 0;
    if (!number(port, 1, &run->settings.port) || !number(processes, 1, &run->processes) || !number(seed, 0, &seedValue))
        return false;
    run->seed = quint32(seedValue);
    if (p.isSet(seconds) == p.isSet(count)) {
        *error = QStringLiteral("Isi salah satu: --seconds atau --count");
        return false;
    }
    if (p.isSet(seconds)) {
        bool ok = false;
        run->seconds = p.value(seconds).toDouble(&ok);
        if (!ok || run->seconds <= 0) {
            *error = QStringLiteral("--seconds harus angka di atas 0");
            return false;
        }
    } else if (!number(count, 1, &run->count)) {
        return false;
    }
    run->prepare = p.isSet(prepare);
    if (p.isSet(worker)) {
        if (!number(worker, 1, &run->worker))
            return false;
        run->log = p.value(log);
        if (run->log.isEmpty()) {
            *error = QStringLiteral("--worker memerlukan --log");
            return false;
        }
    }
    return true;
}

// The session's one connection, opened as the program opens it.
std::unique_ptr<TDM> openSession(const ConnectionSettings &settings, QString *error)
{
    auto session = std::make_unique<TDM>(settings);
    if (!session->openConnection()) {
        *error = QStringLiteral("Tidak dapat terhubung ke %1:%2/%3: %4")
                     .arg(settings.host)
                     .arg(settings.port)
                     .arg(settings.database, Session::db().lastError().text());
        return nullptr;
    }
    return session;
}

int runWorker(const Run &run)
{
    QString error;
    const std::unique_ptr<TDM> session = openSession(run.settings, &error);
    if (!session) {
        complain(QStringLiteral("workstation %1: %2").arg(run.worker).arg(error));
        return 2;
    }
    LoadWorker::Options options;
    options.index = run.worker;
    options.seed = run.seed;
    options.seconds = run.seconds;
    options.count = run.count;
    options.logPath = run.log;
    LoadWorker worker(Session::db(), options);
    if (!worker.start(&error) || !worker.run(&error)) {
        complain(QStringLiteral("workstation %1: %2").arg(run.worker).arg(error));
        return 2;
    }
    return 0;
}

void printHeading(const Run &run)
{
    say(QStringLiteral("\nLoad run: %1 workstations, %2, seed %3, database %4 on %5:%6")
            .arg(run.processes)
            .arg(run.count > 0 ? QStringLiteral("%1 actions each").arg(run.count)
                               : QStringLiteral("%1 s each").arg(run.seconds))
            .arg(run.seed)
            .arg(run.settings.database, run.settings.host)
            .arg(run.settings.port));
}

int runParent(const Run &run)
{
    QString error;
    if (run.prepare) {
        QElapsedTimer timer;
        timer.start();
        say(QStringLiteral("Preparing database %1 ...").arg(run.settings.database));
        if (!LoadPrepare::createDatabase(run.settings, QStringLiteral(DAGANG_PROGRAM_DIR), &error)) {
            complain(error);
            return 2;
        }
        const std::unique_ptr<TDM> session = openSession(run.settings, &error);
        if (!session || !LoadPrepare::fill(Session::db(), run.seed, &error)) {
            complain(error);
            return 2;
        }
        say(QStringLiteral("Prepared in %1 s").arg(double(timer.elapsed()) / 1000, 0, 'f', 1));
    }
    const std::unique_ptr<TDM> session = openSession(run.settings, &error);
    if (!session) {
        complain(error);
        return 2;
    }
    SqlStatement now(Session::db(), QStringLiteral("SELECT NOW()"));
    if (!now.execFirst()) {
        complain(now.errorText());
        return 2;
    }
    const QDateTime since = now.query().value(0).toDateTime();

    QTemporaryDir logDir(QDir::temp().filePath(QStringLiteral("load_driver-XXXXXX")));
    if (!logDir.isValid()) {
        complain(QStringLiteral("Folder log sementara tidak dapat dibuat: ") + logDir.errorString());
        return 2;
    }
    QStringList common{QStringLiteral("--host"),     run.settings.host,
                       QStringLiteral("--port"),     QString::number(run.settings.port),
                       QStringLiteral("--database"), run.settings.database,
                       QStringLiteral("--db-user"),  run.settings.user,
                       QStringLiteral("--seed"),     QString::number(run.seed)};
    if (run.count > 0)
        common << QStringLiteral("--count") << QString::number(run.count);
    else
        common << QStringLiteral("--seconds") << QString::number(run.seconds);

    QList<std::shared_ptr<QProcess>> children;
    QStringList logPaths;
    for (int k = 1; k <= run.processes; ++k) {
        auto child = std::make_shared<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        // The password goes by the environment, not the command line others can read.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kPasswordVariable), run.settings.password);
        child->setProcessEnvironment(env);
        const QString path = logDir.filePath(QStringLiteral("worker%1.log").arg(k));
        child->start(QCoreApplication::applicationFilePath(),
                     common + QStringList{QStringLiteral("--worker"), QString::number(k), QStringLiteral("--log"), path});
        children << child;
        logPaths << path;
    }
    bool workersOk = true;
    for (int k = 0; k < children.size(); ++k) {
        QProcess &child = *children.at(k);
        if (!child.waitForStarted(30000)) {
            complain(QStringLiteral("workstation %1 did not start: %2").arg(k + 1).arg(child.errorString()));
            workersOk = false;
            continue;
        }
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            complain(QStringLiteral("workstation %1 ended with code %2%3")
                         .arg(k + 1)
                         .arg(child.exitCode())
                         .arg(child.exitStatus() == QProcess::CrashExit ? QStringLiteral(" (crashed)") : QString()));
            workersOk = false;
        }
    }

    QList<QList<LoadAction>> logs;
    double spanSeconds = 0;
    for (const QString &path : logPaths) {
        const LoadLog log = readLoadLog(path);
        if (!log.error.isEmpty()) {
            complain(log.error);
            workersOk = false;
        } else if (!log.complete) {
            workersOk = false;
        }
        spanSeconds = std::max(spanSeconds, log.spanMs / 1000);
        logs << log.actions;
    }
    printHeading(run);
    printLoadFigures(logs, spanSeconds);

    const QList<LoadCheck> checks = runLoadChecks(Session::db(), expectedNotes(logs), since);
    bool allHold = workersOk;
    say(QStringLiteral("\nChecks (offending rows):"));
    for (const LoadCheck &c : checks) {
        allHold = allHold && c.holds();
        say(QStringLiteral("  %1 %2: %3")
                .arg(c.holds() ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
                .arg(c.name)
                .arg(c.error.isEmpty() ? QString::number(c.offending) : QStringLiteral("not run: ") + c.error));
    }
    if (!workersOk)
        say(QStringLiteral("  FAIL: not every workstation finished its run"));
    if (!allHold) {
        logDir.setAutoRemove(false);
        say(QStringLiteral("\nSome checks FAILED; the workstations' logs stay in %1").arg(logDir.path()));
    } else {
        say(QStringLiteral("\nAll checks hold."));
    }
    return allHold ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Run run;
    QString error;
    if (!parse(app, &run, &error)) {
        complain(error);
        return 2;
    }
    return run.worker > 0 ? runWorker(run) : runParent(run);
}
