#pragma once

#include <QSqlRecord>

#include <optional>

// The pick lists of the consignment windows, shown through the one
// TFormBrowse: each states its statement and columns once and yields the
// chosen row (nullopt on Cancel); the dialog's design is put back
// afterwards.
namespace ConsignmentPickLists {

// Active agents (Flag "0") by name: Kode (the IDAgen), NamaLengkap and,
// `withMarkups`, tambahanrupiah and tambahanpersen.
std::optional<QSqlRecord> agent(bool withMarkups);

// One row per item and unit for a delivery: IDTypeBarang, Kode,
// TypeBarang, kategori, harga, IDSatuan, Satuan; "Tambah" opens the item
// window.
std::optional<QSqlRecord> deliveryItem();

} // namespace ConsignmentPickLists
