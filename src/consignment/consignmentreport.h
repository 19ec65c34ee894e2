#pragma once

#include "consignmentkind.h"

#include <QDate>
#include <QString>
#include <QVariantHash>

// The consignment report's rows, without widgets: the lines of one kind's
// notes within a range of days (both ends included, every moment of the
// last day), for one agent or all.
namespace ConsignmentReport {

struct Filter
{
    QDate from;
    QDate to;
    QString idAgen; // empty: every agent
};

// One row per note line with the note (its id also as `IDNota`),
// `Tanggal`, `NoBuktiToko`, `IDAgen`, `Satuan`, `kategori`, `kodebarang`,
// `TypeBarang`, `HargaSat`, `Qty`, `persenbagi`, `Subtotal`, the agent's
// `NamaLengkap`, `Alamat`, `Telp`, the user's `NamaUser`, `tgl` and
// `waktu` (date and time of `Tanggal`) and the range (`TglAwal`,
// `TglAkhir`); by date, note, category id and item name. `Tanggal` is
// compared with the first day at 00:00 and the day after the last, so
// the date index serves the range.
QString sql(const ConsignmentKind &kind, const Filter &filter);
QVariantHash params(const Filter &filter);

} // namespace ConsignmentReport
