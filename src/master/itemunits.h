#pragma once

#include "decimal.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// The units of one item as the note windows offer them: its DSatuan rows
// joined with the unit names, ordered by unit name, with the prices, stock
// and hanging quantity of each.
struct ItemUnit {
    int idSatuan = 0;
    QString satuan;
    Decimal hargaBeli;
    Decimal harga;         // retail price
    Decimal hargaGrosir;   // wholesale price
    Decimal harga3;
    Decimal diskon;        // default discount percent
    Decimal stok;
    Decimal gantung;
    int stokMinimal = 0;
};

namespace ItemUnits {

// nullopt on a server error (text in *error); an item without units gives
// an empty list.
std::optional<QVector<ItemUnit>> load(const QSqlDatabase &db, int idTypeBarang, QString *error = nullptr);

// The entry for `idSatuan`, or nullptr.
const ItemUnit *find(const QVector<ItemUnit> &units, int idSatuan);

} // namespace ItemUnits
