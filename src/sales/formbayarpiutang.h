#pragma once

#include "paymentwindow.h"

// "  Modul Pembayaran Piutang": a new payment of one customer.
class TFormBayarPiutang : public PaymentWindow
{
    Q_OBJECT
public:
    explicit TFormBayarPiutang(QWidget *parent = nullptr);
};
