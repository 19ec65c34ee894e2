/*
 * Purchase returns per-date report: a ReturnReportWindow on the purchases side with a fixed name
 * and title.
 */
#include "formlaporanreturpembelianpertanggal.h"

TFormLaporanReturPembelianPerTanggal::TFormLaporanReturPembelianPerTanggal(QWidget *parent)
    : ReturnReportWindow(TradeSide::Purchases, QStringLiteral("TFormLaporanReturPembelianPerTanggal"),
                         QStringLiteral("  Laporan Retur Pembelian Per Tanggal"), parent)
{
}
