#pragma once

#include <QSqlRecord>
#include <QString>

#include <optional>

// The pick lists every window shares, shown through the one TFormBrowse:
// each states its statement and columns once, shows the list modally, puts
// the dialog's design back afterwards and yields the chosen row (nullopt on
// Cancel). Search words reach the statement as the bound KataKunci.
namespace PickLists {

// Named suppliers (Flag "0") by name; the row's Kode is the IDSupplier.
std::optional<QString> supplier();

// One row per item and unit with its purchase and selling prices, for the
// purchase windows: IDTypeBarang, Kode, KategoriTypeBarang, TypeBarang,
// IDSatuan, hargabeli, hargajual, hargagrosir. `withBrand` puts the brand
// into the name column ("[category] [brand] name"), else "[category] name".
std::optional<QSqlRecord> itemWithPurchasePrices(bool withBrand);

} // namespace PickLists
