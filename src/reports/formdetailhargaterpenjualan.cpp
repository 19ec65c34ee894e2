/*
 * Creates the sales price-detail dialog with its fixed object name and title.
 */
#include "formdetailhargaterpenjualan.h"

TFormDetailHargaTerPenjualan::TFormDetailHargaTerPenjualan(QWidget *parent)
    : PriceDetailDialog(TradeSide::Sales, QStringLiteral("TFormDetailHargaTerPenjualan"),
                        QStringLiteral("Detail Harga Penjualan Ter-"), parent)
{
}
