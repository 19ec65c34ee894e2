#pragma once

#include "decimal.h"
#include "reportdates.h"
#include "templatereport.h"
#include "transactionreports.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The lowest and highest price after discount at which each item and unit
// went in a period, for sales or purchases, without widgets.
namespace PriceReports {

// Every item and unit (DSatuan), by item name, category and unit, with
// TerMurah and TerMahal: the MIN and MAX HargaStlhDiskon of the period's
// regular lines (FlagBonus '0'), 0 without any, as the server functions
// give them. Columns IDTypeBarang, IDSatuan, Kategori, TypeBarang, Satuan,
// TerMurah, TerMahal, TglAwal, TglAkhir. Dataset "Data".
// `bounded`: only the items named up to :NamaBatas (every item of that
// name), the list's first rows.
QString listSql(TradeSide side, bool bounded = false);
ReportQuery list(TradeSide side, const ReportPeriod &period, const std::optional<QString> &lastName = std::nullopt);
// The names-th item name in name order; nullopt with an empty error when
// there are fewer items (the list is then read whole).
std::optional<QString> nameBoundary(const QSqlDatabase &db, int names, QString *error);
// "LaporanHargaTerPenjualan.frf" / "LaporanHargaTerPembelian.frf".
QString templateName(TradeSide side);

// The notes of the period whose regular line of the item and unit went at
// `price`, each once, by date and note: Tanggal, IDNota, NoBuktiToko and
// NamaLengkap (the partner), for sales JenisNota with its text
// JenisNotaTeks ("Nota Umum Besar", "Nota Umum Kecil", "Nota Staples Besar",
// "Nota Staples Kecil", any other "Nota Lepas"), for purchases NoBuktiSupplier.
QString notesAtSql(TradeSide side);
ReportQuery notesAt(TradeSide side, int idTypeBarang, int idSatuan, const ReportPeriod &period, const Decimal &price);

} // namespace PriceReports
