/*
 * Declares the payables list window as a PaymentListWindow subclass.
 */
#pragma once

#include "paymentlistwindow.h"

// "  Daftar Hutang".
class TFormDaftarHutang : public PaymentListWindow
{
    Q_OBJECT
public:
    explicit TFormDaftarHutang(QWidget *parent = nullptr);
};
