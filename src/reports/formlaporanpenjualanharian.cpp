/*
 * Daily sales report: a DailyReportWindow on the sales side with a fixed name and title.
 */
#include "formlaporanpenjualanharian.h"

TFormLaporanPenjualanHarian::TFormLaporanPenjualanHarian(QWidget *parent)
    : DailyReportWindow(TradeSide::Sales, QStringLiteral("TFormLaporanPenjualanHarian"),
                        QStringLiteral("  Laporan Penjualan Harian"), parent)
{
}
