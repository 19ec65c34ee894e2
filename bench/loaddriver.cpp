// The load driver: N workstations as N processes against one server or
// the nodes of a cluster, each saving a random mix of documents through the
// stores for a given time or count, then the checks of the database with
// SQL only, on every node (bench/README.md).
//
//   load_driver (--host H --port P | --hosts H:P,H:P,...) --database NAME
//               --processes N (--seconds S | --count C) [--seed X] [--prepare]
//               [--kill-node-after S1 --restart-node-after S2
//                --cluster-dir DIR [--kill-node K]]
//
// The parent starts its children as `load_driver ... --worker K --log F`,
// waits for them (killing and restarting a node meanwhile when asked),
// reads their logs, prints the figures and the checks, and exits 0 only
// when every worker finished and every check holds.

#include "loadchecks.h"
#include "loadcluster.h"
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
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The environment variable through which the parent hands the password to its children; parse()
// reads it when --db-password is not given.
const char *const kPasswordVariable = "DAGANG_LOAD_DB_PASSWORD";

using LoadCluster::Node;

// Every setting of one process, parent or workstation, filled in by parse(); the parent passes
// most of them on to its children as options.
struct Run {
    ConnectionSettings settings; // host and port: the first node
    QList<Node> nodes;           // every server, in the order given
    int processes = 1;
    double seconds = 0;
    int count = 0;
    quint32 seed = 1;
    bool prepare = false;
    int worker = 0; // 0: the parent
    QString log;
    // Checked by parse() to be "L" and 1 to 8 capitals or digits; the parent passes its own to
    // every child, so all workstations of a run share it.
    QString runMark;
    // The fault: node killNode (1-based) killed after killAfter seconds of
    // the workers' run and started again after restartAfter.
    double killAfter = 0;
    double restartAfter = 0;
    QString clusterDir;
    // 1-based; with fault options parse() rejects it above the node count, so with one server the
    // default 2 is refused.
    int killNode = 2;
    // killAfter stays 0 unless parse() read all three fault options, each of which it requires to
    // be above 0.
    bool killsNode() const { return killAfter > 0; }
};

// A run's own mark: "L" and five letters or digits drawn at random, ahead
// of every mark its workstations store.
QString newRunMark()
{
    // Draws from the system generator, not from the run's seed, so two runs with the same seed
    // still get different marks; bounded(36) picks one of the 36 characters before the terminating
    // zero.
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString mark = QStringLiteral("L");
    for (int i = 0; i < 5; ++i)
        mark += QLatin1Char(digits[QRandomGenerator::system()->bounded(36)]);
    return mark;
}

// The servers as "host:port,..." with node `first` (0-based) leading: a
// workstation's own node, then the others in turn.
QString hostsFrom(const QList<Node> &nodes, int first)
{
    QStringList parts;
    for (qsizetype i = 0; i < nodes.size(); ++i)
        parts << nodes.at((first + i) % nodes.size()).name();
    return parts.join(QLatin1Char(','));
}

void say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    // Flushed at once, so the line comes out in order with the children's output, which goes to
    // the same channels.
    std::fflush(stdout);
}

void complain(const QString &text)
{
    std::fprintf(stderr, "load_driver: %s\n", qPrintable(text));
    std::fflush(stderr);
}

// Reads the command line into *run and returns false with *error at the first problem; --help and
// unknown options end the process inside process().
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
    const QCommandLineOption hosts(QStringLiteral("hosts"),
                                   QStringLiteral("Node cluster, host:port dipisah koma; workstation dibagi bergiliran."),
                                   QStringLiteral("daftar"));
    const QCommandLineOption runMark(QStringLiteral("run-mark"), QStringLiteral("(internal) tanda putaran ini."),
                                     QStringLiteral("tanda"));
    const QCommandLineOption killAfter(QStringLiteral("kill-node-after"),
                                       QStringLiteral("Matikan satu node setelah sekian detik."), QStringLiteral("detik"));
    const QCommandLineOption restartAfter(QStringLiteral("restart-node-after"),
                                          QStringLiteral("Jalankan node itu lagi setelah sekian detik."),
                                          QStringLiteral("detik"));
    const QCommandLineOption clusterDir(QStringLiteral("cluster-dir"),
                                        QStringLiteral("Folder cluster (scripts/cluster.sh)."), QStringLiteral("folder"));
    const QCommandLineOption killNode(QStringLiteral("kill-node"),
                                      QStringLiteral("Nomor node yang dimatikan (1..n, urutan --hosts)."),
                                      QStringLiteral("k"), QStringLiteral("2"));
    p.addOptions({host, port, database, user, password, processes, seconds, count, seed, prepare, worker, log, hosts,
                  runMark, killAfter, restartAfter, clusterDir, killNode});
    p.process(app);

    // Reads an integer option of at least `low`; on failure it sets *error naming the option and
    // returns false, so the callers chain it with ||.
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
    // The environment variable is used only when --db-password is not given and the variable is
    // set; otherwise the option's value, given or default, is used.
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
    // The port and the process count must be at least 1 and the seed at least 0; the seed is read
    // as int, then stored unsigned.
    if (!number(port, 1, &run->settings.port) || !number(processes, 1, &run->processes) || !number(seed, 0, &seedValue))
        return false;
    if (p.isSet(hosts)) {
        // isSet is true only for options given explicitly, so the defaults of --host and --port do
        // not clash with --hosts.
        if (p.isSet(host) || p.isSet(port)) {
            *error = QStringLiteral("Isi --hosts atau --host/--port, bukan keduanya");
            return false;
        }
        if (!LoadCluster::parseHosts(p.value(hosts), &run->nodes, error))
            return false;
        // With --hosts the first node also fills settings.host and settings.port, which the
        // session, the preparation and the heading use.
        run->settings.host = run->nodes.first().host;
        run->settings.port = run->nodes.first().port;
    } else {
        // Without --hosts, a single node made of --host and --port, so the later code can always
        // iterate nodes.
        run->nodes = {{run->settings.host, run->settings.port}};
    }
    const auto positive = [&](const QCommandLineOption &o, double *out) {
        bool ok = false;
        *out = p.value(o).toDouble(&ok);
        if (!ok || *out <= 0) {
            *error = QStringLiteral("--%1 harus angka di atas 0").arg(o.names().first());
            return false;
        }
        return true;
    };
    // The three fault options come together or not at all; --kill-node is read only here, so
    // without a fault it keeps its default.
    if (p.isSet(killAfter) || p.isSet(restartAfter) || p.isSet(clusterDir)) {
        if (!p.isSet(killAfter) || !p.isSet(restartAfter) || !p.isSet(clusterDir)) {
            *error = QStringLiteral("--kill-node-after, --restart-node-after dan --cluster-dir diisi bersama");
            return false;
        }
        if (!positive(killAfter, &run->killAfter) || !positive(restartAfter, &run->restartAfter)
            || !number(killNode, 1, &run->killNode))
            return false;
        // Both times count from the same start of the workers, so e.g. a kill after 10 and a
        // restart after 5 is refused.
        if (run->restartAfter <= run->killAfter) {
            *error = QStringLiteral("--restart-node-after harus lebih besar dari --kill-node-after");
            return false;
        }
        // killNode is 1-based and may equal the node count; with one node the default 2 fails
        // here.
        if (run->killNode > run->nodes.size()) {
            *error = QStringLiteral("--kill-node %1: hanya ada %2 node").arg(run->killNode).arg(run->nodes.size());
            return false;
        }
        run->clusterDir = p.value(clusterDir);
    }
    // A worker takes the mark its parent passes; the parent draws a new one, which the pattern
    // below accepts.
    run->runMark = p.isSet(runMark) ? p.value(runMark) : newRunMark();
    if (!QRegularExpression(QStringLiteral("^L[A-Z0-9]{1,8}$")).match(run->runMark).hasMatch()) {
        *error = QStringLiteral("--run-mark tidak sah");
        return false;
    }
    run->seed = quint32(seedValue);
    // Exactly one of --seconds and --count: both or neither is an error.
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
    // A process given --worker is a workstation child and must also have a log path; the parent
    // leaves worker at 0.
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
    // The TDM lives as long as the returned pointer; on failure the error text is read from
    // Session::db().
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
    // Its own node first (the parent passes the list in that order); the
    // others follow as the servers to move on to, where the session takes
    // them.
    ConnectionSettings settings = run.settings;
    // The other nodes, in order, for the session to move on to when its own
    // is lost.
    settings.moreServers.clear();
    // settings.host and settings.port already hold the first of run.nodes, so only the rest go
    // here; with one server the list stays empty.
    for (const Node &n : run.nodes.mid(1))
        settings.moreServers << ServerAddress{n.host, n.port};
    const std::unique_ptr<TDM> session = openSession(settings, &error);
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
    options.runMark = run.runMark;
    // The worker writes through Session::db(), the connection opened above, so the session must
    // outlive it; start() must succeed before run() is called, and either failure ends the process
    // with 2.
    LoadWorker worker(Session::db(), options);
    if (!worker.start(&error) || !worker.run(&error)) {
        complain(QStringLiteral("workstation %1: %2").arg(run.worker).arg(error));
        return 2;
    }
    return 0;
}

void printHeading(const Run &run)
{
    QStringList servers;
    for (const Node &n : run.nodes)
        servers << n.name();
    // The count form is chosen when count is above 0; under --seconds parse() leaves count at 0.
    say(QStringLiteral("\nLoad run %1: %2 workstations, %3, seed %4, database %5 on %6")
            .arg(run.runMark)
            .arg(run.processes)
            .arg(run.count > 0 ? QStringLiteral("%1 actions each").arg(run.count)
                               : QStringLiteral("%1 s each").arg(run.seconds))
            .arg(run.seed)
            .arg(run.settings.database, servers.join(QStringLiteral(", "))));
}

// The node fault of a run, done by the parent while the workstations work.
class NodeFault
{
public:
    // Keeps a reference, so the Run must outlive the fault; runParent's does.
    explicit NodeFault(const Run &run) : m_run(run) {}

    // Called while the workers run, `at` seconds after they started.
    bool step(double at)
    {
        if (!m_run.killsNode())
            return true;
        // Each branch fires once: the kill on the first step at or after killAfter, the restart on
        // the first step at or after restartAfter once killed; e.g. 10 and 30 kill at the first
        // call from 10 s on and restart at the first from 30 s on.
        if (!m_killed && at >= m_run.killAfter)
            return kill(at);
        if (m_killed && !m_restarted && at >= m_run.restartAfter)
            return restart(at);
        return true;
    }

    // Once the workers are done: a node still down is started again (the
    // checks read every node); a kill that never came is a fault not made.
    bool finish(double at)
    {
        if (!m_run.killsNode())
            return true;
        if (!m_killed) {
            say(QStringLiteral("Node %1 was not killed: the workstations finished after %2 s, before %3 s")
                    .arg(m_run.killNode)
                    .arg(at, 0, 'f', 1)
                    .arg(m_run.killAfter));
            return false;
        }
        // A node still down is started here; a restart already tried, even one that failed, is not
        // tried again.
        return m_restarted || restart(at);
    }

private:
    // DAGANG_SOURCE_DIR is defined at build time; the script is scripts/cluster.sh beneath it.
    QString script() const { return QDir(QStringLiteral(DAGANG_SOURCE_DIR)).filePath(QStringLiteral("scripts/cluster.sh")); }
    QString nodeName() const
    {
        return QStringLiteral("node %1 (%2)").arg(m_run.killNode).arg(m_run.nodes.at(m_run.killNode - 1).name());
    }

    bool kill(double at)
    {
        // Marked before the script runs, so a failing kill is not tried again on later steps; the
        // restart still follows at its time.
        m_killed = true;
        QString error;
        if (!LoadCluster::clusterScript(script(), QStringLiteral("kill-node"), m_run.clusterDir, m_run.killNode, &error)) {
            complain(error);
            return false;
        }
        say(QStringLiteral("[%1 s] %2 killed").arg(at, 0, 'f', 1).arg(nodeName()));
        return true;
    }

    bool restart(double at)
    {
        // Marked before the script runs, so a failing start is not repeated by finish().
        m_restarted = true;
        say(QStringLiteral("[%1 s] %2 starting again").arg(at, 0, 'f', 1).arg(nodeName()));
        QElapsedTimer rejoin;
        rejoin.start();
        QString error;
        if (!LoadCluster::clusterScript(script(), QStringLiteral("start-node"), m_run.clusterDir, m_run.killNode, &error)) {
            complain(error);
            return false;
        }
        // took is the wall time of the start-node script; the printed moment is at plus took, e.g.
        // at 30.0 and took 12.4 print 42.4.
        const double took = double(rejoin.elapsed()) / 1000;
        say(QStringLiteral("[%1 s] %2 back, synced: the rejoin took %3 s")
                .arg(at + took, 0, 'f', 1)
                .arg(nodeName())
                .arg(took, 0, 'f', 1));
        return true;
    }

    const Run &m_run;
    bool m_killed = false;
    bool m_restarted = false;
};

// Connections of the parent's own to every node, for the waits and checks.
QList<QSqlDatabase> openNodes(const Run &run, QString *error)
{
    // Connections named load-node-1, load-node-2 and so on, which later calls reuse.
    QList<QSqlDatabase> dbs;
    for (qsizetype i = 0; i < run.nodes.size(); ++i) {
        const QSqlDatabase db =
            LoadCluster::open(run.settings, run.nodes.at(i), QStringLiteral("load-node-%1").arg(i + 1), error);
        // One node that cannot be opened fails the whole list: an empty result with *error from
        // open(), which callers treat as failure.
        if (!db.isOpen())
            return {};
        dbs << db;
    }
    return dbs;
}

// Prepares when asked, reads the server time, settles the nodes, runs the children and the fault,
// reads the logs and runs the checks; a setup failure before the children start returns 2.
int runParent(const Run &run)
{
    QString error;
    // The database is created and filled from the seed on the first node only; the settle below
    // waits for the other nodes. The inner session ends with this block, before the next one
    // opens.
    if (run.prepare) {
        QElapsedTimer timer;
        timer.start();
        say(QStringLiteral("Preparing database %1 on %2 ...").arg(run.settings.database, run.nodes.first().name()));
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
    // Read from the server's clock, not this machine's, and before any child starts, so
    // runLoadChecks can compare it with times the server stored.
    SqlStatement now(Session::db(), QStringLiteral("SELECT NOW()"));
    if (!now.execFirst()) {
        complain(now.errorText());
        return 2;
    }
    const QDateTime since = now.query().value(0).toDateTime();
    // Every node holds the base data before a workstation reads it there.
    if (run.nodes.size() > 1) {
        const QList<QSqlDatabase> nodes = openNodes(run, &error);
        if (nodes.isEmpty() || !LoadCluster::waitUntilSettled(nodes, 300, &error)) {
            complain(error);
            return 2;
        }
    }

    // The logs go in a temporary folder that is removed on destruction unless the checks fail
    // (setAutoRemove(false) below).
    QTemporaryDir logDir(QDir::temp().filePath(QStringLiteral("load_driver-XXXXXX")));
    if (!logDir.isValid()) {
        complain(QStringLiteral("Folder log sementara tidak dapat dibuat: ") + logDir.errorString());
        return 2;
    }
    // common carries no server and no password: each child gets its own servers below and the
    // password through the environment.
    QStringList common{QStringLiteral("--database"), run.settings.database, QStringLiteral("--db-user"),
                       run.settings.user,            QStringLiteral("--seed"), QString::number(run.seed),
                       QStringLiteral("--run-mark"), run.runMark};
    if (run.count > 0)
        common << QStringLiteral("--count") << QString::number(run.count);
    else
        common << QStringLiteral("--seconds") << QString::number(run.seconds);

    say(QStringLiteral("Run %1: %2 workstations on %3 server(s)").arg(run.runMark).arg(run.processes).arg(run.nodes.size()));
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
        // Workstation k on node k mod n, the others after it.
        const QStringList where =
            run.nodes.size() > 1
                ? QStringList{QStringLiteral("--hosts"), hostsFrom(run.nodes, int((k - 1) % run.nodes.size()))}
                : QStringList{QStringLiteral("--host"), run.settings.host, QStringLiteral("--port"),
                              QString::number(run.settings.port)};
        // Each child runs this same program with --worker and --log added; e.g. with three nodes
        // workstation 4 gets index (4-1) mod 3 = 0 and leads with the first node.
        child->start(QCoreApplication::applicationFilePath(),
                     common + where
                         + QStringList{QStringLiteral("--worker"), QString::number(k), QStringLiteral("--log"), path});
        children << child;
        logPaths << path;
    }
    bool workersOk = true;
    for (int k = 0; k < children.size(); ++k) {
        // All children are started before any is waited on, so they begin about together; one that
        // does not start within 30 s fails the run while the others go on.
        if (!children.at(k)->waitForStarted(30000)) {
            complain(QStringLiteral("workstation %1 did not start: %2").arg(k + 1).arg(children.at(k)->errorString()));
            workersOk = false;
        }
    }
    QElapsedTimer clock;
    // The fault's times count from here, after every child has started or timed out.
    clock.start();
    NodeFault fault(run);
    bool faultOk = true;
    for (;;) {
        bool running = false;
        for (const auto &child : children)
            if (child->state() != QProcess::NotRunning) {
                // Each pass waits at most about 100 ms per running child, so step() is called that
                // often, which bounds how late after killAfter or restartAfter the fault comes.
                child->waitForFinished(100);
                running = running || child->state() != QProcess::NotRunning;
            }
        if (!running)
            break;
        // step() stands before the && so it is called on every pass, even after an earlier
        // failure.
        faultOk = fault.step(double(clock.elapsed()) / 1000) && faultOk;
    }
    faultOk = fault.finish(double(clock.elapsed()) / 1000) && faultOk;
    for (int k = 0; k < children.size(); ++k) {
        const QProcess &child = *children.at(k);
        // A crash or a nonzero exit code fails the run; the code is reported, with "(crashed)" for
        // a crash.
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            complain(QStringLiteral("workstation %1 ended with code %2%3")
                         .arg(k + 1)
                         .arg(child.exitCode())
                         .arg(child.exitStatus() == QProcess::CrashExit ? QStringLiteral(" (crashed)") : QString()));
            workersOk = false;
        }
    }

    QList<LoadLog> logs;
    QList<QList<LoadAction>> actions;
    double spanSeconds = 0;
    for (const QString &path : logPaths) {
        // A log that cannot be read fails the run with its error; an incomplete one fails it
        // without a message here, and the FAIL line at the end reports it.
        const LoadLog log = readLoadLog(path);
        if (!log.error.isEmpty()) {
            complain(log.error);
            workersOk = false;
        } else if (!log.complete) {
            workersOk = false;
        }
        // The longest span among the workstations, in seconds, is the run's span for the figures.
        spanSeconds = std::max(spanSeconds, log.spanMs / 1000);
        logs << log;
        // Each log's actions stay apart, in log order, as expectedNotes folds one log at a time.
        actions << log.actions;
    }
    printHeading(run);
    printLoadFigures(logs, spanSeconds);

    bool allHold = workersOk && faultOk;
    // A check holds only with offending 0, so one that could not run (offending -1) fails the run
    // too; the printed value is the offending count or the reason it did not run.
    const auto print = [&](const LoadCheck &c) {
        allHold = allHold && c.holds();
        say(QStringLiteral("  %1 %2: %3")
                .arg(c.holds() ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
                .arg(c.name)
                .arg(c.error.isEmpty() ? QString::number(c.offending) : QStringLiteral("not run: ") + c.error));
    };
    // Fresh connections for the checks, reusing the load-node names; if any node cannot be opened,
    // no check runs and the run fails.
    const QList<QSqlDatabase> nodes = openNodes(run, &error);
    if (nodes.isEmpty()) {
        say(QStringLiteral("\nChecks not run: ") + error);
        allHold = false;
    } else {
        if (nodes.size() > 1) {
            say(QStringLiteral("\nThe nodes alike (offending tables):"));
            QStringList names;
            for (const Node &n : run.nodes)
                names << n.name();
            // Only on a cluster, with up to 300 s for the nodes to settle before the comparison.
            print(LoadCluster::compareChecksums(nodes, names, 300));
        }
        // Computed once: every node is checked against the same expected notes, start time and run
        // mark.
        const QList<LoadNote> expected = expectedNotes(actions);
        for (qsizetype i = 0; i < nodes.size(); ++i) {
            say(nodes.size() > 1 ? QStringLiteral("\nChecks on node %1, %2 (offending rows):").arg(i + 1).arg(run.nodes.at(i).name())
                                 : QStringLiteral("\nChecks (offending rows):"));
            for (const LoadCheck &c : runLoadChecks(nodes.at(i), expected, since, run.runMark))
                print(c);
        }
    }
    if (!workersOk)
        say(QStringLiteral("  FAIL: not every workstation finished its run"));
    if (!faultOk)
        say(QStringLiteral("  FAIL: the node fault was not made as asked"));
    if (!allHold) {
        // On failure the log folder is kept, and its path is printed.
        logDir.setAutoRemove(false);
        say(QStringLiteral("\nSome checks FAILED; the workstations' logs stay in %1").arg(logDir.path()));
    } else {
        say(QStringLiteral("\nAll checks hold."));
    }
    // 0 when everything holds, 1 when a check, a workstation or the fault failed; setup errors
    // above return 2.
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
    // A worker number above 0 marks a child; a parse error exits with 2.
    return run.worker > 0 ? runWorker(run) : runParent(run);
}
