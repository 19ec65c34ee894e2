#pragma once

#include "connectionsettings.h"

#include <QString>

// The shop's connection file, koneksi.ini, beside ip.txt in the program
// folder (on the package a link to /etc/dagang/koneksi.ini). It holds the
// everyday account, its password and the shop's CA; the server setup
// (server-setup.sh) writes it. Without it the design defaults hold.
//
//   [koneksi]
//   user=dagang_pakai
//   password=...
//   ca=ca.pem              relative to the file's own folder, or absolute
//   user_perawatan=dagang_rawat
struct ConnectionFile {
    bool exists = false;
    bool ok = false;
    QString error; // Indonesian, names the file and what to check
    QString user, password;
    QString sslCa; // absolute; empty: no TLS
    QString maintenanceUser;
};

ConnectionFile readConnectionFile(const QString &path);

// Reads <folder>/koneksi.ini into `settings` when it exists (user, password,
// sslCa, maintenanceUser). True and `settings` unchanged when there is no
// such file. False, `settings` unchanged and an Indonesian text naming the
// file and what to check in *error when it exists but cannot be read or is
// incomplete.
bool applyConnectionFile(ConnectionSettings &settings, const QString &folder, QString *error);
