/*
 * Sales price report window. It creates a parentless sales price-detail dialog and hands it to
 * PriceReportWindow along with its name and title.
 */
#include "formlaporanhargaterpenjualanpertanggal.h"

#include "formdetailhargaterpenjualan.h"

TFormLaporanHargaTerPenjualanPerTanggal::TFormLaporanHargaTerPenjualanPerTanggal(QWidget *parent)
    : PriceReportWindow(TradeSide::Sales, QStringLiteral("TFormLaporanHargaTerPenjualanPerTanggal"),
                        QStringLiteral("  Laporan Harga Penjualan Ter - Per Tanggal"), new TFormDetailHargaTerPenjualan,
                        parent)
{
}
