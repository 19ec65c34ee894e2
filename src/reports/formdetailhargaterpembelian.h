/*
 * Declares the purchases price-detail dialog, a PriceDetailDialog fixed to TradeSide::Purchases.
 */
#pragma once

#include "pricedetaildialog.h"

class TFormDetailHargaTerPembelian : public PriceDetailDialog
{
    Q_OBJECT
public:
    explicit TFormDetailHargaTerPembelian(QWidget *parent = nullptr);
};
