#pragma once

#include "connectionsettings.h"

#include <QSqlDatabase>
#include <QSqlError>

// The one database connection every window works on. The session (TDM)
// opens it at start; windows and dialogs reach it through here so that the
// shared widgets do not depend on the start-up code. Widget-free, so that
// the tests of the stores open it the same way without a window library.
namespace Session {

QSqlDatabase db();
// Opens the connection (again) on `settings`, on the first of its servers
// that answers and may take work (ServerChoice), as every session of the
// program runs: DECIMAL as text, an UPDATE answering the rows it found,
// strict mode (SessionSetup). With `settings.sslCa` the connection is
// encrypted and the server accepted only with a certificate that CA signed;
// a server offering no TLS is refused. False, and the connection closed,
// when it could not be opened or set up.
bool open(const ConnectionSettings &settings);
// Why the last open() failed (classifyConnectionError tells the kind); no
// error after one that succeeded.
QSqlError lastOpenError();
// The connection as the backup and restore scripts take it (host, port,
// database, user, password of the open connection, its CA and the
// maintenance account's name).
ConnectionSettings connectionSettings();

// The program folder: the current folder at start, below which lie the
// scripts, the assembled SQL, "Laporan", "photo", "BackUp" and the export
// folders (what the session calls FolderProgram and the main window
// PathAplikasi: one folder, one accessor).
QString programFolder();
void setProgramFolder(const QString &folder);
void setConnectionName(const QString &name);
QString connectionName();

} // namespace Session
