#pragma once

#include "salesfile.h"
#include "transferpaths.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The sales export: every sales note whose date lies in a range, both days
// included, ordered by Tanggal and IDPenjualan, its lines by IDDPenjualan.
namespace SalesExport {

// The notes of the range as the file holds them. A line whose item has no
// code (or no longer exists) has an empty code here.
std::optional<QVector<SalesFileNote>> readNotes(const QSqlDatabase &db, const QDate &from, const QDate &to,
                                                QString *error = nullptr);

// "Terdapat Empty Kode pada nota: " + NoBuktiToko + " Tgl: " + yyyy-MM-dd
// for the first note with a line without item code; empty when none.
QString emptyCodeProblem(const QVector<SalesFileNote> &notes);

QString filePath(const QString &programFolder, const QString &nama, const QDate &date);
QString doneMessage(const QString &path);

// The whole export. The file is written under a temporary name and
// replaces the day's file only when complete: a note without item code, a
// missing folder or a failed write leaves an earlier file as it was.
TransferOutcome run(const QSqlDatabase &db, const QString &programFolder, const QDate &from, const QDate &to);

} // namespace SalesExport
