#include "dbconnection.h"

#include "serverchoice.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>

#include <atomic>

namespace {

struct State {
    bool lost = false;
    bool inTransaction = false;
    // The server rolled the open transaction back on its own (the error it
    // said so with), while the program still takes it for open.
    QString abortedBy;
    QString lastErrorCode; // of the last statement that failed
    QList<ServerAddress> servers; // where it may be opened again, in order
    bool clusterNode = false;     // open on a node of a cluster
};

std::atomic<qint64> retryCount{0};
std::atomic<qint64> reconnectCount{0};

// One state per connection name. A connection is used by one thread, but
// several threads of one process (a load driver, a benchmark, a test's
// second workstation) each add their connection's entry, so the table
// itself is guarded.
QMutex &statesLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, State> &states()
{
    static QHash<QString, State> byConnection;
    return byConnection;
}

State stateOf(const QString &connection)
{
    QMutexLocker locker(&statesLock());
    return states().value(connection);
}

void setLost(const QString &connection, bool lost)
{
    QMutexLocker locker(&statesLock());
    states()[connection].lost = lost;
}

void setLastErrorCode(const QString &connection, const QString &code)
{
    QMutexLocker locker(&statesLock());
    states()[connection].lastErrorCode = code;
}

// Above the server's text when another workstation's work stood in the way.
QString conflictSentence()
{
    return QStringLiteral("Data sedang dipakai komputer lain, silakan ulangi sebentar lagi.");
}

QString serverText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

// The column a "cannot store this value" error names, or an empty text.
QString namedColumn(const QString &text)
{
    static const QRegularExpression column(QStringLiteral("column '([^']+)'"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto match = column.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

namespace DbConnection {

QString lostMessage()
{
    return QStringLiteral("Koneksi ke server terputus, silakan ulangi.");
}

bool isLoss(const QSqlError &error)
{
    // Client: 2002/2003 cannot connect, 2006 gone away, 2013 and 2055 lost
    // during a query, 2026 the same on an encrypted connection (the TLS
    // stream ended under it). Server: 1053 shutdown in progress, 1927
    // connection killed, 4031 closed for inactivity, 1047 a cluster node cut
    // off from the others (it refuses work until it is back; another node
    // takes it).
    static const QStringList codes = {QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2006"),
                                      QStringLiteral("2013"), QStringLiteral("2055"), QStringLiteral("2026"),
                                      QStringLiteral("1053"),
                                      QStringLiteral("1927"), QStringLiteral("4031"), QStringLiteral("1047")};
    return codes.contains(error.nativeErrorCode());
}

QString describe(const QSqlDatabase &db, const QSqlError &error)
{
    const QString server = serverText(error);
    const QString code = error.nativeErrorCode();
    setLastErrorCode(db.connectionName(), code);
    if (endsTransaction(code))
        setAborted(db, code);
    if (isLoss(error)) {
        setLost(db.connectionName(), true);
        return lostMessage() + QLatin1Char('\n') + server;
    }
    if (isLockConflict(code))
        return conflictSentence() + QLatin1Char('\n')
            + server;
    const QString column = namedColumn(server);
    QString sentence;
    if (code == QLatin1String("1406"))
        sentence = QStringLiteral("Isian %1 terlalu panjang, tidak dapat disimpan.");
    else if (code == QLatin1String("1264"))
        sentence = QStringLiteral("Nilai %1 di luar batas yang dapat disimpan.");
    else if (code == QLatin1String("1366") || code == QLatin1String("1292"))
        sentence = QStringLiteral("Isian %1 tidak sah, tidak dapat disimpan.");
    else if (code == QLatin1String("1048"))
        sentence = QStringLiteral("Isian %1 harus diisi.");
    if (sentence.isEmpty() || column.isEmpty())
        return server;
    return sentence.arg(column) + QLatin1Char('\n') + server;
}

bool ready(QSqlDatabase &db, QString *error)
{
    const State state = stateOf(db.connectionName());
    if (!state.lost)
        return true;
    if (state.inTransaction) {
        if (error)
            *error = lostMessage();
        return false;
    }
    QList<ServerAddress> servers = state.servers;
    const ServerAddress here{db.hostName(), db.port()};
    if (servers.isEmpty())
        servers << here;
    // Another server of the list first: the one the loss was met on is
    // likely still down, and is tried last.
    const int first = int(servers.indexOf(here)) + 1;
    QString why;
    bool clusterNode = false;
    if (!ServerChoice::openFirstReady(db, servers, first, &why, &clusterNode)) {
        if (error)
            *error = lostMessage() + QLatin1Char('\n') + why;
        return false;
    }
    if (clusterNode)
        ServerChoice::catchUp(db);
    setClusterNode(db, clusterNode);
    setLost(db.connectionName(), false);
    ++reconnectCount;
    return true;
}

bool isLost(const QSqlDatabase &db)
{
    return stateOf(db.connectionName()).lost;
}

bool mayReopen(const QSqlDatabase &db)
{
    const State state = stateOf(db.connectionName());
    return state.lost && !state.inTransaction;
}

QString lastErrorCode(const QSqlDatabase &db)
{
    return stateOf(db.connectionName()).lastErrorCode;
}

void forgetLastError(const QSqlDatabase &db)
{
    setLastErrorCode(db.connectionName(), QString());
}

bool isLockConflict(const QString &code)
{
    return code == QLatin1String("1213") || code == QLatin1String("1205") || code == QLatin1String("1467");
}

qint64 retries()
{
    return retryCount.load();
}

void countRetry()
{
    ++retryCount;
}

qint64 reconnects()
{
    return reconnectCount.load();
}

void setServers(const QSqlDatabase &db, const QList<ServerAddress> &servers)
{
    QMutexLocker locker(&statesLock());
    states()[db.connectionName()].servers = servers;
}

void setInTransaction(const QSqlDatabase &db, bool open)
{
    QMutexLocker locker(&statesLock());
    State &state = states()[db.connectionName()];
    state.inTransaction = open;
    state.abortedBy.clear();
}

void setClusterNode(const QSqlDatabase &db, bool clusterNode)
{
    QMutexLocker locker(&statesLock());
    states()[db.connectionName()].clusterNode = clusterNode;
}

bool isClusterNode(const QSqlDatabase &db)
{
    return stateOf(db.connectionName()).clusterNode;
}

bool inTransaction(const QSqlDatabase &db)
{
    return stateOf(db.connectionName()).inTransaction;
}

bool endsTransaction(const QString &code)
{
    // A deadlock victim or a cluster's conflict: the server has rolled back
    // the whole transaction, not only the statement. (A lost connection or
    // a node cut off is a loss: the transaction fails on it already.)
    return code == QLatin1String("1213");
}

void setAborted(const QSqlDatabase &db, const QString &code)
{
    QMutexLocker locker(&statesLock());
    State &state = states()[db.connectionName()];
    if (state.inTransaction && state.abortedBy.isEmpty())
        state.abortedBy = code;
}

QString abortedBy(const QSqlDatabase &db)
{
    return stateOf(db.connectionName()).abortedBy;
}

QString abortedMessage(const QSqlDatabase &db)
{
    setLastErrorCode(db.connectionName(), abortedBy(db));
    return conflictSentence() + QLatin1Char('\n')
        + QStringLiteral("Transaksi sudah dibatalkan server (%1).").arg(abortedBy(db));
}

} // namespace DbConnection
