#pragma once

#include "connectionsettings.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

class ProgramFolder;

// Fixtures of the backup and restore tests: the fingerprint that a failed
// restore must leave as it was, a real backup made by the backup script, and
// that backup broken the ways a copy breaks.
namespace RestoreFixture {

// Everything a restore may change about `settings.database`, one line each
// in a fixed order: whether it exists, the CHECKSUM TABLE of every table,
// every routine and trigger with a hash of its text, and any other database
// named "<database>_..." (a restore must leave no scratch database behind).
// Read on a connection of its own, so the session under test is not touched.
QStringList fingerprint(const ConnectionSettings &settings);

// A backup of `settings.database` made by the folder's own backup script;
// empty with *error set when the script failed.
QByteArray makeBackup(const ProgramFolder &folder, const ConnectionSettings &settings, QString *error);

enum class Damage {
    None,
    Empty,
    Garbage,
    CutBetweenTables,     // after the first table's rows, before the next table
    CutInsideRows,        // in the middle of the users' INSERT
    CutInServerCode,      // in the middle of the routines, after every table
    CutButMarkedComplete, // cut inside the rows, then the completion line added
    OtherDatabase,        // CREATE DATABASE and USE of another database
};
// `backup` with `damage` done to it (a backup of this system's database).
QByteArray damaged(const QByteArray &backup, Damage damage);

// The smallest file a restore window accepts: a dump's first and last lines.
QByteArray emptyDump();

bool writeFile(const QString &path, const QByteArray &content);
bool appendToFile(const QString &path, const QByteArray &content);

} // namespace RestoreFixture

Q_DECLARE_METATYPE(RestoreFixture::Damage)
