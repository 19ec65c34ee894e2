#pragma once

#include "masterstore.h"
#include "mastervalues.h"

#include <QSqlDatabase>
#include <QVariant>

class UnitLines;

// Writes an item and its unit rows, each save in one transaction of its
// own: on any error nothing of it remains. The values are those of the item
// entries, by column: IDKategori, TypeBarang, KodeBarang, KenaPajak, Merk,
// KodeSupplier (texts trimmed).
namespace ItemWriter {

// The item's key and its delete (the server deletes its unit rows, and
// refuses while something still names the item); an item is added and
// updated with its units by add() and update() below.
MasterTable table();

// A new item: its key from GenerateKodeTypeBarang, the item, one zero row
// per unit. The new key, or an invalid one with the error in *error.
QVariant add(const QSqlDatabase &db, const MasterValues &values, const UnitLines &units, QString *error);

// An edited item: its row and the changes of its unit list (UnitLines::write).
bool update(const QSqlDatabase &db, const QVariant &idTypeBarang, const MasterValues &values, const UnitLines &units, QString *error);

} // namespace ItemWriter
