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
// Keterangan "" and no shipping.
TransferOutcome importNotes(const QSqlDatabase &db, const QVector<SalesFileNote> &notes);

// Reads the file at `path` and imports it.
TransferOutcome run(const QSqlDatabase &db, const QString &path);

} // namespace SalesImport
