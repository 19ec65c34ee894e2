#pragma once

#include <QSqlDatabase>
#include <QString>

// What every connection of the program sets on the server as soon as it is
// open (the first time and after a reconnect).
namespace SessionSetup {

// Strict mode for the session: a text longer than its column, or a value
// the column cannot hold, is refused with the server's error (which the
// window shows), never cut or changed quietly, whatever the shop's server
// was configured with. False, with the server's text, when it could not be
// set.
bool apply(const QSqlDatabase &db, QString *error = nullptr);

} // namespace SessionSetup
