/*
 * Purchases price report window. It creates a parentless purchases price-detail dialog and hands
 * it to PriceReportWindow along with its name and title.
 */
#include "formlaporanhargaterpembelianpertanggal.h"

#include "formdetailhargaterpembelian.h"

TFormLaporanHargaTerPembelianPerTanggal::TFormLaporanHargaTerPembelianPerTanggal(QWidget *parent)
    : PriceReportWindow(TradeSide::Purchases, QStringLiteral("TFormLaporanHargaTerPembelianPerTanggal"),
                        QStringLiteral("  Laporan Harga Pembelian Ter - Per Tanggal"), new TFormDetailHargaTerPembelian,
                        parent)
{
}
