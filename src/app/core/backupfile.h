#pragma once

#include <QString>

// What a restore accepts, checked before anything in the database changes:
// a file that the backup script wrote whole. The restore scripts make the
// same checks, in the same order, with the same texts; the windows check
// first so that the reason is shown even when a script is missing.
//
// Returns the Indonesian reason `path` is refused, or an empty text when it
// may be restored. Refused are a file that cannot be read; an empty file;
// one without the dump header on its first line (after the sandbox line that
// mariadb-dump 10.11 may write first); one whose last non-empty line is not
// the completion line the dump tool writes last (a copy cut off, a full
// disk); and one with a line starting CREATE DATABASE, DROP DATABASE, USE and
// the like, which would work outside the database the restore loads into.
// Reads the file once, in pieces, whatever its size.
QString backupFileProblem(const QString &path);
