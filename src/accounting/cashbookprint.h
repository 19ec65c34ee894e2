#pragma once

#include "report.h"

// The printed cash book: a month of Kas through the template
// Laporan/Kas.frf (dataset DsLapKas, one row per entry ordered by date and
// place in the month: NomorUrut, IDPerkiraan, Tanggal, Keterangan, Debet,
// Kredit, Hari, NomorPerkiraan, Bulan, Tahun). A month without entries is
// refused with "Tidak ada data kas yang dapat ditampilkan!!!".
namespace CashBookPrint {

ReportResult<Report> prepare(int year, int month);

} // namespace CashBookPrint
