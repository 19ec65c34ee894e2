#pragma once

#include "connectionsettings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// What a statement needs to know about its connection beyond QtSql: the
// server can go away (a restart, the network), and a connection that has
// met that loss stays dead in QtSql until it is opened again. Every
// statement and transaction of the program passes through here, so that
// every window recovers the same way:
// - a statement outside a transaction whose prepare meets the loss (a
//   server restarted while the window was idle) opens the connection again
//   once and runs: nothing of it had reached the server;
// - otherwise the action that meets the loss fails with lostMessage() and
//   the server's text below it, and the next action opens the connection
//   again before it runs, unless a transaction is still open on it (that
//   work went with the old connection and is never carried over into a new
//   one); with several servers (the nodes of a cluster, setServers) it is
//   opened on the next one that is ready, the lost one last, and waits there
//   until that node has applied what the cluster committed;
// - a save (inOneTransaction) cut off before its COMMIT runs again once on
//   the reopened connection; one cut off at its COMMIT is asked about on
//   the reopened connection, and reported as saved only when its rows are
//   there.
// It also remembers the server's error number of the last failed statement
// per connection, so that a save chosen as a deadlock victim or timed out
// on a lock is run again, and counts those runs for the whole process.
namespace DbConnection {

// "Koneksi ke server terputus, silakan ulangi."
QString lostMessage();

// True for the client and server errors that mean the connection is gone.
bool isLoss(const QSqlError &error);

// The text shown for a failed statement: for a lost connection the
// Indonesian message with the server's text below; for a value the server
// cannot store (too long, out of range, not a valid value, missing) an
// Indonesian sentence naming the column, then the server's text; for a lock
// conflict (isLockConflict) an Indonesian sentence, then the server's text;
// otherwise the server's own text. A loss, and the error number, are
// remembered for `db`.
QString describe(const QSqlDatabase &db, const QSqlError &error);

// Called before a statement or a transaction runs on `db`. Opens a
// connection that was lost again, unless a transaction is open on it.
// False (with the text in *error) when the connection is still unusable.
bool ready(QSqlDatabase &db, QString *error);

// Whether a loss was met on `db` and it was not opened again since.
bool isLost(const QSqlDatabase &db);

// Whether `db` is lost and may be opened again now: no transaction open.
bool mayReopen(const QSqlDatabase &db);

// The server's error number ("1213") of the last statement on `db` that
// failed through describe(); empty after forgetLastError().
QString lastErrorCode(const QSqlDatabase &db);
void forgetLastError(const QSqlDatabase &db);

// A deadlock victim (1213), a lock wait timed out (1205), or a deadlock
// met on a table's auto-increment lock, which the server reports as the
// value it could not read (1467; a trigger's multi-row insert holds that
// lock to the end of the statement): the work may succeed when run again
// from the start.
bool isLockConflict(const QString &code);

// Runs of a save begun again after a lock conflict, in this process
// (every connection), since it started.
qint64 retries();
void countRetry();
// Connections opened again after a loss, in this process.
qint64 reconnects();

// The servers `db` may be opened again on, in order (Session::open sets
// them). Without a list, the connection's own host and port.
void setServers(const QSqlDatabase &db, const QList<ServerAddress> &servers);

// The server rolls a whole transaction back on its own for a deadlock or a
// cluster's conflict (1213), and a statement run
// after that would run outside it, committed on its own: a save that went on
// (a failed read taken for "no row") would store half a note and report it
// saved. So once a statement of an open transaction met such an error, every
// later statement of it and its COMMIT fail (SqlStatement, SqlTransaction)
// with abortedMessage(), and the save is run again whole.
bool endsTransaction(const QString &code);
void setAborted(const QSqlDatabase &db, const QString &code);
// The error the open transaction was rolled back with; empty while it holds.
QString abortedBy(const QSqlDatabase &db);
// The text a statement of such a transaction fails with; remembers the
// error as the connection's last, so that the save is tried again.
QString abortedMessage(const QSqlDatabase &db);

// Whether `db` is open on a node of a cluster (ServerChoice), which may
// roll back an open transaction for a replicated change at any moment.
void setClusterNode(const QSqlDatabase &db, bool clusterNode);
bool isClusterNode(const QSqlDatabase &db);
bool inTransaction(const QSqlDatabase &db);

// Kept by SqlTransaction: while a transaction is open on a connection the
// connection is never opened again behind its back.
void setInTransaction(const QSqlDatabase &db, bool open);

} // namespace DbConnection
