#pragma once

#include "templatereport.h"

#include <QString>

struct SettingAwal;

// The rows of a printed sales note, `DbDsLapNotaJual`: one row per line of
// the note, each carrying the note's header, customer, user and category
// beside the line, so that a template prints the header in its page bands
// and the totals in its footers. The note templates (Laporan/NotaJual.frf
// and its variants) and the delivery letter (Laporan/SuratJalan.frf) read
// the same rows; their columns are listed in docs/REPORTS.md.
//
// Lines taken back from the customer (FlagBonus "1") come with "**" before
// the item's name, `realqty` negated and `SubtotalSblmPajak` in
// parentheses. The walk-in customer "00000" is named "Cash". Amounts are the
// server's DECIMAL text; `SubtotalSblmPajak` alone is printed text
// ("25.500,00", "(10.000,00)"). Lines whose item, unit, customer, user or
// category row has gone since the sale are still printed (with empty names,
// weight 0 and conversion 1), so the lines always add up to the total.
namespace NotaJualDataset {

// The name of the template's `dataset` block.
inline const QString kName = QStringLiteral("DbDsLapNotaJual");

// The order of the lines on the printed note, from
// settingawal.pengurutannotajual. The first two put the lines sold before
// the lines taken back; the line key settles every tie, so a note prints
// the same each time.
enum class LineOrder {
    ByCategory, // "Urut Kategori": category key, then item name
    ByEntry,    // "Urut Pemasukan": the order the lines were entered
    Unordered,  // any other value: the order stored (the store writes the sold lines first)
};

LineOrder lineOrderOf(const QString &pengurutannotajual);
LineOrder lineOrderOf(const SettingAwal &settings);

// The statement, with the one placeholder :IDPenjualan.
QString sql(LineOrder order);

// The report query for one note (dataset kName, the id bound).
ReportQuery query(const QString &idPenjualan, LineOrder order);

} // namespace NotaJualDataset
