#pragma once

#include "connectionsettings.h"

#include <QSqlDatabase>

// The one database connection every window works on. The session (TDM)
// opens it at start; windows and dialogs reach it through here so that the
// shared widgets do not depend on the start-up code.
namespace Session {

QSqlDatabase db();
// The connection as the backup and restore scripts take it (host, port,
// database, user, password of the open connection).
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
