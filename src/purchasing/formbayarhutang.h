#pragma once

#include "paymentwindow.h"

// "  Modul Pembayaran Hutang": a new payment of one supplier.
class TFormBayarHutang : public PaymentWindow
{
    Q_OBJECT
public:
    explicit TFormBayarHutang(QWidget *parent = nullptr);
};
