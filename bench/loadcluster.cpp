/*
 * Gives the load driver its view of the servers. It parses the node list and opens one connection
 * per node. On a cluster it compares nodes by the seqno each reports as wsrep_last_committed:
 * waitUntilSettled polls those seqnos until all agree and stay put. compareChecksums settles the
 * nodes first, runs CHECKSUM TABLE on each, and repeats the whole round if any node committed
 * meanwhile. clusterScript runs the shell script that kills or starts a node.
 */
#include "loadcluster.h"

#include "sessionsetup.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

#include <algorithm>

namespace {

// The tables named to CHECKSUM TABLE and in the report, in this order; compareChecksums matches
// the result rows to them by lower-cased name.
const QStringList &checkedTables()
{
    static const QStringList tables{
        QStringLiteral("KartuStok"),       QStringLiteral("DSatuan"),         QStringLiteral("HPenjualan"),
        QStringLiteral("DPenjualan"),      QStringLiteral("HPembelian"),      QStringLiteral("DPembelian"),
        QStringLiteral("HBayarPiutang"),   QStringLiteral("DBayarPiutang"),   QStringLiteral("HBayarHutang"),
        QStringLiteral("DBayarHutang"),    QStringLiteral("HPecahStok"),      QStringLiteral("DPecahStok"),
        QStringLiteral("HTitipan"),        QStringLiteral("DTitipan"),        QStringLiteral("HTitipanTerjual"),
        QStringLiteral("DTitipanTerjual"), QStringLiteral("HKembaliTitipan"), QStringLiteral("DKembaliTitipan"),
        QStringLiteral("DSatuanAgen"),
    };
    return tables;
}

// The seqno of the last writeset the node committed; -1 when it is no
// cluster node or does not answer.
qint64 lastCommitted(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    // SHOW GLOBAL STATUS answers with a name and a value column; a server without that variable
    // returns no row, so next() fails and the result is -1, as it is when the query itself fails.
    if (!q.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'wsrep_last_committed'")) || !q.next())
        return -1;
    bool ok = false;
    const qint64 seqno = q.value(1).toLongLong(&ok);
    return ok ? seqno : -1;
}

// One seqno per connection, in the nodes' order, so the lists from two successive calls can be
// compared element by element.
QList<qint64> positions(const QList<QSqlDatabase> &nodes)
{
    QList<qint64> at;
    for (const QSqlDatabase &db : nodes)
        at << lastCommitted(db);
    return at;
}

bool allEqual(const QList<qint64> &values)
{
    // An empty list counts as all equal.
    return std::all_of(values.cbegin(), values.cend(), [&](qint64 v) { return v == values.first(); });
}

QString positionsText(const QList<qint64> &at)
{
    QStringList parts;
    for (const qint64 v : at)
        parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}

} // namespace

namespace LoadCluster {

bool parseHosts(const QString &text, QList<Node> *nodes, QString *error)
{
    // The pattern allows 1 to 5 digits; the range test below then rejects 0 and values over 65535,
    // and port 0 also stands for a part that did not match at all.
    static const QRegularExpression part(QStringLiteral("^([A-Za-z0-9._-]+):([0-9]{1,5})$"));
    nodes->clear();
    // An empty text or a stray comma yields an empty part, which fails the match; nodes appended
    // before a bad part stay in *nodes.
    for (const QString &raw : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = part.match(raw.trimmed());
        const int port = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (port < 1 || port > 65535) {
            *error = QStringLiteral("--hosts: '%1' bukan host:port").arg(raw.trimmed());
            return false;
        }
        nodes->append({m.captured(1), port});
    }
    return true;
}

QSqlDatabase open(const ConnectionSettings &settings, const Node &node, const QString &name, QString *error)
{
    // Reuses a connection already registered under this name, so openNodes can be called again
    // with the same names; closing it first lets the new host and settings take effect on the next
    // open().
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.close();
    db.setHostName(node.host);
    db.setPort(node.port);
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // CLIENT_FOUND_ROWS makes an UPDATE report the rows it matched rather than only those it
    // changed, and HighPrecision hands decimal values back as strings, so no digits are lost.
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;CLIENT_FOUND_ROWS"));
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    QString setupError;
    if (!db.open()) {
        *error = QStringLiteral("%1: %2").arg(node.name(), db.lastError().text());
        // An invalid connection signals the failure; callers test isOpen().
        return QSqlDatabase();
    }
    if (!SessionSetup::apply(db, &setupError)) {
        *error = QStringLiteral("%1: %2").arg(node.name(), setupError);
        db.close();
        return QSqlDatabase();
    }
    return db;
}

bool isClusterNode(const QSqlDatabase &db)
{
    return lastCommitted(db) >= 0;
}

bool waitUntilSettled(const QList<QSqlDatabase> &nodes, int seconds, QString *error)
{
    if (nodes.size() < 2)
        return true;
    // Settled means two polls 300 ms apart that equal each other and agree across nodes: [10,10,9]
    // then [10,10,10] loops once more, and a further [10,10,10] returns true. The settled test
    // precedes the deadline test, so a settled poll at the deadline still succeeds.
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    QList<qint64> before = positions(nodes);
    for (;;) {
        QThread::msleep(300);
        const QList<qint64> now = positions(nodes);
        if (now.contains(-1)) {
            *error = QStringLiteral("not every server answers as a cluster node (wsrep_last_committed: %1)")
                         .arg(positionsText(now));
            return false;
        }
        if (allEqual(now) && now == before)
            return true;
        if (deadline.hasExpired()) {
            *error = QStringLiteral("the nodes did not reach the same last commit in %1 s (wsrep_last_committed: %2)")
                         .arg(seconds)
                         .arg(positionsText(now));
            return false;
        }
        before = now;
    }
}

LoadCheck compareChecksums(const QList<QSqlDatabase> &nodes, const QList<QString> &nodeNames, int seconds)
{
    LoadCheck check;
    check.name = QStringLiteral("tables whose CHECKSUM differs between the nodes (%1)").arg(checkedTables().join(QStringLiteral(", ")));
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    for (;;) {
        QString error;
        // Each round gives the wait what remains of this function's own deadline, at least one
        // second, so a round restarted late still waits briefly instead of failing at once.
        if (!waitUntilSettled(nodes, int(std::max<qint64>(1, deadline.remainingTime() / 1000)), &error)) {
            check.error = error;
            return check;
        }
        const QList<qint64> before = positions(nodes);
        QList<QHash<QString, QString>> sums;
        for (qsizetype n = 0; n < nodes.size(); ++n) {
            QSqlQuery q(nodes.at(n));
            if (!q.exec(QStringLiteral("CHECKSUM TABLE ") + checkedTables().join(QStringLiteral(", ")))) {
                check.error = nodeNames.value(n) + QStringLiteral(": ") + q.lastError().text();
                return check;
            }
            QHash<QString, QString> sum;
            while (q.next())
                sum.insert(q.value(0).toString().section(QLatin1Char('.'), -1).toLower(), q.value(1).toString());
            sums << sum;
        }
        // Only a comparison made while no node moved on says anything.
        if (positions(nodes) != before) {
            if (deadline.hasExpired()) {
                check.error = QStringLiteral("the nodes kept committing for %1 s").arg(seconds);
                return check;
            }
            continue;
        }
        QStringList differing;
        for (const QString &table : checkedTables()) {
            const QString key = table.toLower();
            for (qsizetype n = 1; n < sums.size(); ++n)
                if (sums.at(n).value(key) != sums.first().value(key) || sums.first().value(key).isEmpty()) {
                    differing << table;
                    break;
                }
        }
        // The count of differing tables, so 0 means the check holds.
        check.offending = differing.size();
        if (!differing.isEmpty())
            check.name += QStringLiteral(": ") + differing.join(QStringLiteral(", "));
        return check;
    }
}

bool clusterScript(const QString &script, const QString &verb, const QString &dir, int node, QString *error)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("bash"), {script, verb, dir, QString::number(node)});
    if (!run.waitForStarted(10000)) {
        *error = QStringLiteral("bash %1: %2").arg(script, run.errorString());
        return false;
    }
    // Waits without a limit; the script's output goes straight to this process's channels, and a
    // crash or a nonzero exit code makes the result false.
    run.waitForFinished(-1);
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 %3 %4 ended with code %5").arg(script, verb, dir).arg(node).arg(run.exitCode());
        return false;
    }
    return true;
}

} // namespace LoadCluster
