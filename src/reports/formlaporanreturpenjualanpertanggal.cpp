/*
 * Sales returns per-date report: a ReturnReportWindow on the sales side with a fixed name and
 * title.
 */
#include "formlaporanreturpenjualanpertanggal.h"

TFormLaporanReturPenjualanPerTanggal::TFormLaporanReturPenjualanPerTanggal(QWidget *parent)
    : ReturnReportWindow(TradeSide::Sales, QStringLiteral("TFormLaporanReturPenjualanPerTanggal"),
                         QStringLiteral("  Laporan Retur Penjualan Per Tanggal"), parent)
{
}
