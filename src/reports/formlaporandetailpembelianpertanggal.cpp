/*
 * Purchases per-date detail report: a DetailReportWindow on the purchases side, so it has no Size
 * combo and no sales-only buttons.
 */
#include "formlaporandetailpembelianpertanggal.h"

TFormLaporanDetailPembelianPerTanggal::TFormLaporanDetailPembelianPerTanggal(QWidget *parent)
    : DetailReportWindow(TradeSide::Purchases, QStringLiteral("TFormLaporanDetailPembelianPerTanggal"),
                         QStringLiteral("  Laporan Detail Pembelian Per Tanggal"), parent)
{
}
