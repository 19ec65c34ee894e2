/*
 * Purchases per-date summary report: a SummaryReportWindow on the purchases side with a fixed name
 * and title.
 */
#include "formlaporanrekappembelianpertanggal.h"

TFormLaporanRekapPembelianPerTanggal::TFormLaporanRekapPembelianPerTanggal(QWidget *parent)
    : SummaryReportWindow(TradeSide::Purchases, QStringLiteral("TFormLaporanRekapPembelianPerTanggal"),
                          QStringLiteral("  Laporan Rekap Pembelian Per Tanggal"), parent)
{
}
