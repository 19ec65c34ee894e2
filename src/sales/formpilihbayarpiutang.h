#pragma once

#include "paymentpicker.h"

// "  Pilih Transaksi Bayar Piutang Penjualan".
class TFormPilihBayarPiutang : public PaymentPicker
{
    Q_OBJECT
public:
    explicit TFormPilihBayarPiutang(QWidget *parent = nullptr);
};
