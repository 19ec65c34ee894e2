#pragma once

#include "transferpaths.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The sales export: every sales note whose date lies in a range, both days
// included, ordered by Tanggal and IDPenjualan, its lines by IDDPenjualan,
// in the sales transfer file's layout (SalesFile).
namespace SalesExport {

QString filePath(const QString &programFolder, const QString &nama, const QDate &date);
QString doneMessage(const QString &path);

// The whole export. The file is written under a temporary name and
// replaces the day's file only when complete: a note with a line without
// item code ("Terdapat Empty Kode pada nota: " + NoBuktiToko + " Tgl: " +
// yyyy-MM-dd, the first such note), a value the file cannot hold, a
// missing folder or a failed write leaves an earlier file as it was, in
// that order of precedence.
TransferOutcome run(const QSqlDatabase &db, const QString &programFolder, const QDate &from, const QDate &to);

} // namespace SalesExport
