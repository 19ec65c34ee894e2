#pragma once

#include "connectionsettings.h"

#include <QString>

#include <optional>

class QSqlError;
class QWidget;

// The connection as maintenance work runs it (restore, first-start restore,
// data reset, schema upgrade): when `everyday.maintenanceUser` is empty
// (design defaults) `everyday` itself, without asking; otherwise asks the
// maintenance password (dialog TFormPasswordPerawatan, objectNames
// EditPassword, TombolOK, TombolBatal), checks it by connecting, never
// stores it. Nothing when cancelled or refused (the message "Password
// perawatan salah." with what was not done is shown).
std::optional<ConnectionSettings> askMaintenanceAccess(const ConnectionSettings &everyday,
                                                       const QString &purpose, QWidget *parent = nullptr);

// Opens a connection of its own, named `name`, on the first server of
// `settings` (TLS with its CA when sslCa is set), on its database unless
// `withDatabase` is false, and sets it up as every connection of the program
// (SessionSetup: strict mode, the session's user and workstation). False,
// the connection closed, with the error in `error`. The caller removes it
// (QSqlDatabase::removeDatabase) when done.
bool openOwnConnection(const QString &name, const ConnectionSettings &settings, bool withDatabase,
                       QSqlError *error);
