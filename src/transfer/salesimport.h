#pragma once

#include "salesfile.h"
#include "transferpaths.h"

#include <QSqlDatabase>
#include <QString>

// The sales import: a sales transfer file becomes sales notes of this
// database, priced at this database's prices. The whole file is read and
// checked before the transaction starts; its notes are then written all
// or none, skipping the notes imported before (NotaImport).
namespace SalesImport {

// Per line: IDSatuan from the file; the item found by code and unit (a
// shared code takes the lowest IDTypeBarang); HargaSat and HargaStlhDiskon
// this database's Harga, Subtotal Qty x Harga, HargaBeli the unit's
// HargaBeli; Tax, Qty, the discounts, SubTotalSblmPajak and FlagBonus from
// the file. On a tax note (flag "1") FlagBonus "1" lines are free goods and
// store zero amounts; on a regular note they are goods taken back and are
// subtracted from GrandTotal. The header gets a new BuatNotaJual number,
// Keterangan "" and no shipping; a credit note owes the file's Sisa (the
// sender's open amount, never below 0), a cash note nothing. `sender` is
// the sending store (empty when not known): with the note's identity at
// the sender it tells a note imported before (NotaImport).
TransferOutcome importNotes(const QSqlDatabase &db, const QVector<SalesFileNote> &notes,
                            const QString &sender = QString());

// Reads the file at `path` and imports it; the sender is the store the
// file's name gives ("<nama>-etj-<date>.etj").
TransferOutcome run(const QSqlDatabase &db, const QString &path);

} // namespace SalesImport
