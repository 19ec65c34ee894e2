/*
 * Provides the inputs and checks of the backup and restore tests. fingerprint() opens its own
 * named connection and sums up the target database as ordered text lines through rows().
 * makeBackup() runs the folder's backup script and reads back the file it wrote. damaged() derives
 * broken copies by cutting or editing at markers found in the dump text. cutAt() turns a missing
 * marker into a short text, so a cut that could not be placed never passes the whole backup
 * through unchanged.
 */
#include "restorefixture.h"

#include "programfolder.h"
#include "scriptrunner.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace RestoreFixture {

namespace {

// Identifiers cannot be bound, so names in CHECKSUM TABLE are backquoted with inner backquotes
// doubled: a`b becomes `a``b`.
QString quoted(const QString &name)
{
    return QLatin1Char('`') + QString(name).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

// Runs `sql` with `value` bound to its one placeholder; one line per row,
// the columns joined by blanks. A failure becomes a line of its own, so a
// comparison shows it.
QStringList rows(QSqlDatabase db, const QString &sql, const QString &value = QString())
{
    QSqlQuery query(db);
    query.prepare(sql);
    // A null value means the query has no placeholder; an empty but non-null string is still
    // bound.
    if (!value.isNull())
        query.addBindValue(value);
    if (!query.exec())
        return {QStringLiteral("query failed: %1: %2").arg(sql, query.lastError().text())};
    QStringList lines;
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString();
        lines << columns.join(QLatin1Char(' '));
    }
    return lines;
}

QByteArray cutAt(const QByteArray &backup, qsizetype at)
{
    // A position of 0 or less counts as not found and gives a short marker text instead of a
    // slice.
    return at > 0 ? backup.left(at) : QByteArray("cut point not found\n");
}

} // namespace

QStringList fingerprint(const ConnectionSettings &settings)
{
    // One connection name serves every call: an existing connection is reused and only reset with
    // the settings, otherwise it is added.
    const QString name = QStringLiteral("restore-fingerprint");
    QStringList lines;
    {
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setUserName(settings.user);
        db.setPassword(settings.password);
        // A failed open gives one line, so a comparison of fingerprints shows why.
        if (!db.open())
            return {QStringLiteral("no connection: ") + db.lastError().text()};
        // The connection has no default database; the schema is passed as a bound value, so a
        // missing database still reads as "database 0".
        const QString schema = settings.database;
        lines << QStringLiteral("database ") + rows(db, QStringLiteral(
            "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), schema).join(QString());
        const QStringList tables = rows(db, QStringLiteral(
            "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE' "
            "ORDER BY TABLE_NAME"), schema);
        // One CHECKSUM TABLE per base table, its result row joined into a single line.
        for (const QString &table : tables)
            lines << QStringLiteral("table ") +
                         rows(db, QStringLiteral("CHECKSUM TABLE %1.%2").arg(quoted(schema), quoted(table))).join(QString());
        for (const QString &routine : rows(db, QStringLiteral(
                 "SELECT ROUTINE_TYPE, ROUTINE_NAME, DTD_IDENTIFIER, MD5(ROUTINE_DEFINITION) FROM information_schema.ROUTINES "
                 "WHERE ROUTINE_SCHEMA = ? ORDER BY ROUTINE_TYPE, ROUTINE_NAME"), schema))
            lines << QStringLiteral("routine ") + routine;
        for (const QString &trigger : rows(db, QStringLiteral(
                 "SELECT TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER, "
                 "MD5(ACTION_STATEMENT) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? ORDER BY TRIGGER_NAME"),
                 schema))
            lines << QStringLiteral("trigger ") + trigger;
        // Underscores in the name are escaped so they match literally, then a literal "_" and any
        // rest; for t_sales this matches t_sales_pulih but not tXsales_a.
        for (const QString &other : rows(db, QStringLiteral(
                 "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                 "WHERE SCHEMA_NAME LIKE CONCAT(REPLACE(?, '_', '\\\\_'), '\\\\_%') ORDER BY SCHEMA_NAME"), schema))
            lines << QStringLiteral("other database ") + other;
        db.close();
    }
    return lines;
}

QByteArray makeBackup(const ProgramFolder &folder, const ConnectionSettings &settings, QString *error)
{
    // The backup goes to a file in the program folder, is read back into memory, and the file is
    // removed.
    const QString file = folder.path(QStringLiteral("fixture-backup.bac"));
    const ScriptResult result = ScriptRunner::run(ScriptRunner::scriptFor(folder.path(), QStringLiteral("backup")),
                                                  {file}, settings.scriptEnvironment());
    QFile dump(file);
    // Either a failed script or an unreadable file gives an empty result, with the script's error
    // output in *error.
    if (!result.succeeded() || !dump.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("backup failed: ") + result.errorOutput;
        return {};
    }
    const QByteArray content = dump.readAll();
    dump.close();
    dump.remove();
    return content;
}

QByteArray damaged(const QByteArray &backup, Damage damage)
{
    // This text opens each table's section in the dump, so it marks the table boundaries.
    const QByteArray tableStart = "\n--\n-- Table structure for table ";
    switch (damage) {
    case Damage::None:
        return backup;
    case Damage::Empty:
        return {};
    case Damage::Garbage: {
        QByteArray bytes;
        // A fixed pattern of 4096 bytes that is not a dump at all.
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 37 + 11) % 256));
        return bytes;
    }
    case Damage::CutBetweenTables: {
        // The second section is searched for from just past the first; the +1 keeps its leading
        // newline, so a first marker at 100 and a second at 900 gives left(901), which ends on a
        // whole line.
        const qsizetype second = backup.indexOf(tableStart, backup.indexOf(tableStart) + 1);
        return cutAt(backup, second < 0 ? -1 : second + 1);
    }
    case Damage::CutInsideRows: {
        const qsizetype insert = backup.indexOf("INSERT INTO `masteruser` VALUES");
        const qsizetype end = backup.indexOf('\n', insert);
        // The cut falls halfway along the users' INSERT line: INSERT at 5000 and its newline at
        // 9000 give a cut at 7000.
        return cutAt(backup, insert < 0 || end < 0 ? -1 : insert + (end - insert) / 2);
    }
    case Damage::CutInServerCode: {
        const qsizetype routines = backup.indexOf("-- Dumping routines for database");
        // The cut falls halfway between the routines marker and the end of the file, so every
        // table is still whole.
        return cutAt(backup, routines < 0 ? -1 : routines + (backup.size() - routines) / 2);
    }
    case Damage::CutButMarkedComplete:
        // The cut copy gets a completion line at its end, so its last line looks like a finished
        // dump's.
        return damaged(backup, Damage::CutInsideRows) + "\n-- Dump completed on 2026-12-11 10:30:00\n";
    case Damage::OtherDatabase: {
        const qsizetype first = backup.indexOf(tableStart);
        if (first < 0)
            return "table start not found\n";
        // The CREATE DATABASE and USE go just before the first table section, after the newline
        // that precedes it.
        return backup.left(first + 1) + "CREATE DATABASE IF NOT EXISTS `lain`;\nUSE `lain`;\n" + backup.mid(first + 1);
    }
    }
    // Reached only for a value outside the enumerators.
    return backup;
}

QByteArray emptyDump()
{
    // A dump header line and a completion line, with no tables between them.
    return "-- MariaDB dump 10.19  Distrib 10.11.19-MariaDB, for debian-linux-gnu (x86_64)\n"
           "\n-- Dump completed on 2026-12-11 10:30:00\n";
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write counts as failure, as does a failed open; Truncate replaces any old content.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool appendToFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // The same check as writeFile(), but content is added after what the file holds.
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(content) == content.size();
}

} // namespace RestoreFixture
