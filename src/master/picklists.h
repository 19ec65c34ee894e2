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

// Named customers (Flag "0") by name; Kode is the IDCustomer. The sales
// windows' form also brings tambahanrupiah, tambahanpersen,
// idrutepengiriman and the route's destination city (kotatujuan, shown).
std::optional<QSqlRecord> customer(bool forSales);

// Delivery routes (RouteList) by origin or destination city: kode,
// expedisi, kotaasal, kotatujuan, hargaperkilo, hpk, lama.
std::optional<QSqlRecord> route();

// One row per item and unit with its selling prices and stock, for the
// sales windows: IDTypeBarang, Kode, TypeBarang, KenaPajak,
// KategoriTypeBarang, IDSatuan, Satuan (shown), harga, hargagrosir, stok,
// harga3. The three prices are shown only when `showPrices`; "Tambah" opens
// the item window; the list is wide (1000 / 980 pixels).
std::optional<QSqlRecord> itemWithPrices(bool showPrices);

// The items for lines taken back on a sale: "[category] name", IDSatuan,
// harga (shown) and hargagrosir (shown when `showPrices`).
std::optional<QSqlRecord> itemForReturnLines(bool showPrices);

// Active agents (Flag "0") by name: Kode (the IDAgen), NamaLengkap and,
// `withMarkups`, tambahanrupiah and tambahanpersen.
std::optional<QSqlRecord> agent(bool withMarkups);

// One row per item and unit for a consignment delivery: IDTypeBarang, Kode,
// TypeBarang, kategori, harga, IDSatuan, Satuan; "Tambah" opens the item
// window.
std::optional<QSqlRecord> deliveryItem();

} // namespace PickLists
