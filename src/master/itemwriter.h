#pragma once

#include "decimal.h"
#include "masterstore.h"
#include "mastervalues.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

class UnitLines;

// Writes an item and its unit rows, each save in one transaction of its
// own: on any error nothing of it remains (bringImported and deleteAll run
// inside the caller's transaction instead). The values are those of the item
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

// An item as a purchase file from another installation names it, with the
// unit it was bought in and that unit's retail price.
struct ImportedItem {
    QString kodeBarang;
    QString namaBarang;
    int idKategori = 0;
    int idSatuan = 0;
    Decimal harga;
};

// Brings an imported item in, inside the caller's transaction (it opens
// none, so the note it belongs to is written with it or not at all): the
// item idTypeBarang is renamed, or with 0 a new item is created under a key
// from GenerateKodeTypeBarang; then its unit row gets the retail price, or
// is added when missing. The item's key, or nullopt with the error in *error.
std::optional<int> bringImported(const QSqlDatabase &db, int idTypeBarang, const ImportedItem &item, QString *error);

// Deletes every item and every unit row, inside the caller's transaction;
// the server refuses while a note or a stock card row still names an item.
bool deleteAll(const QSqlDatabase &db, QString *error);

} // namespace ItemWriter
