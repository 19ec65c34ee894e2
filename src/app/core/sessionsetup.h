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

// Who works at this workstation, as the server's audit rows name them. Every
// connection hands it to the server when it opens (apply) as @IDUserAktif,
// @NamaUserAktif and @Workstation, so a reconnect keeps it.
struct Identity {
    QString userId;
    QString userName;
    QString workstation; // the computer's name
};
Identity identity();
// Sets the program user (at login; empty at logout) for every connection
// opened from now on and, when `db` is open, on it at once. False, with the
// server's text, when the open connection could not take it.
bool setUser(const QSqlDatabase &db, const QString &userId, const QString &userName, QString *error = nullptr);

} // namespace SessionSetup
