#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// What a statement needs to know about its connection beyond QtSql: the
// server can go away (a restart, the network), and a connection that has
// met that loss stays dead in QtSql until it is opened again. Every
// statement and transaction of the program passes through here, so that
// every window recovers the same way:
// - the action that meets the loss fails with lostMessage() and the
//   server's text below it;
// - the next action opens the connection again before it runs, unless a
//   transaction is still open on it (that work went with the old
//   connection and is never carried over into a new one);
// - a save cut off by the loss is never reported as saved, since its
//   commit fails and the server rolled it back.
namespace DbConnection {

// "Koneksi ke server terputus, silakan ulangi."
QString lostMessage();

// True for the client and server errors that mean the connection is gone.
bool isLoss(const QSqlError &error);

// The text shown for a failed statement: for a lost connection the
// Indonesian message with the server's text below; for a value the server
// cannot store (too long, out of range, not a valid value, missing) an
// Indonesian sentence naming the column, then the server's text; otherwise
// the server's own text. A loss is remembered for `db`.
QString describe(const QSqlDatabase &db, const QSqlError &error);

// Called before a statement or a transaction runs on `db`. Opens a
// connection that was lost again, unless a transaction is open on it.
// False (with the text in *error) when the connection is still unusable.
bool ready(QSqlDatabase &db, QString *error);

// Whether a loss was met on `db` and it was not opened again since.
bool isLost(const QSqlDatabase &db);

// Kept by SqlTransaction: while a transaction is open on a connection the
// connection is never opened again behind its back.
void setInTransaction(const QSqlDatabase &db, bool open);

} // namespace DbConnection
