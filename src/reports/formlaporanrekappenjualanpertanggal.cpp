/*
 * Sales per-date summary report: a SummaryReportWindow on the sales side with a fixed name and
 * title.
 */
#include "formlaporanrekappenjualanpertanggal.h"

TFormLaporanRekapPenjualanPerTanggal::TFormLaporanRekapPenjualanPerTanggal(QWidget *parent)
    : SummaryReportWindow(TradeSide::Sales, QStringLiteral("TFormLaporanRekapPenjualanPerTanggal"),
                          QStringLiteral("  Laporan Rekap Penjualan Per Tanggal"), parent)
{
}
