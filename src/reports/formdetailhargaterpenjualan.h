/*
 * Declares the sales price-detail dialog, a PriceDetailDialog fixed to TradeSide::Sales.
 */
#pragma once

#include "pricedetaildialog.h"

class TFormDetailHargaTerPenjualan : public PriceDetailDialog
{
    Q_OBJECT
public:
    explicit TFormDetailHargaTerPenjualan(QWidget *parent = nullptr);
};
