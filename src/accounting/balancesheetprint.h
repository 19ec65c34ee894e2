#pragma once

#include "report.h"

// The printed balance sheet: the stored month (not the sheet on screen)
// through Laporan/Neraca.frf. Datasets:
// - QHeader: one row, StrBulan (the month's name) and Tahun;
// - DbDsLapNeracaAktivaLancar, DbDsLapNeracaAktivaTidakLancar,
//   DbDsLapNeracaPassiva: the lines of the place (NamaPerkiraan,
//   NoMorPerkiraan, ID, Grup, TampilNeraca; StrTampilNeraca on the asset
//   lists) with the month's stored Jumlah, Bulan, Tahun (NULL when the line
//   has no stored row);
// - QTotalAktiva, QTotalPassiva: one row, Total of the side's stored rows
//   (0 when none).
namespace BalanceSheetPrint {

ReportResult<Report> prepare(int year, int month);

} // namespace BalanceSheetPrint
