/*
 * Daily purchases report: a DailyReportWindow on the purchases side with a fixed name and title.
 */
#include "formlaporanpembelianharian.h"

TFormLaporanPembelianHarian::TFormLaporanPembelianHarian(QWidget *parent)
    : DailyReportWindow(TradeSide::Purchases, QStringLiteral("TFormLaporanPembelianHarian"),
                        QStringLiteral("  Laporan Pembelian Harian"), parent)
{
}
