#pragma once

#include "paymentpicker.h"

// "  Pilih Transaksi Bayar Hutang Pembelian".
class TFormPilihBayarHutang : public PaymentPicker
{
    Q_OBJECT
public:
    explicit TFormPilihBayarHutang(QWidget *parent = nullptr);
};
