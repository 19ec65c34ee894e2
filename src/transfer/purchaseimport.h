#pragma once

#include "purchasefile.h"
#include "transferpaths.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The purchase import: a purchase transfer file becomes a cash purchase
// note of the current user, and its items and retail prices come into the
// item master. Checked whole before the transaction; written all or none;
// a note imported before (NotaImport) is skipped.
namespace PurchaseImport {

// Every line needs a unit MasterSatuan has, and a line whose item code is
// new here a category MasterKategori has: otherwise the import stops naming
// the line. `today` is the workstation's date (BatasTanggal).
TransferOutcome importFile(const QSqlDatabase &db, const PurchaseFile &file, const QString &idUser,
                           const QDate &today);

TransferOutcome run(const QSqlDatabase &db, const QString &path, const QString &idUser, const QDate &today);

} // namespace PurchaseImport
