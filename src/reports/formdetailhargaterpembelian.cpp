/*
 * Creates the purchases price-detail dialog with its fixed object name and title.
 */
#include "formdetailhargaterpembelian.h"

TFormDetailHargaTerPembelian::TFormDetailHargaTerPembelian(QWidget *parent)
    : PriceDetailDialog(TradeSide::Purchases, QStringLiteral("TFormDetailHargaTerPembelian"),
                        QStringLiteral("Detail Harga Pembelian Ter-"), parent)
{
}
