/*
 * Declares the receivables list window, which adds only a constructor.
 */
#pragma once

#include "paymentlistwindow.h"

// "  Daftar Piutang".
class TFormDaftarPiutang : public PaymentListWindow
{
    Q_OBJECT
public:
    explicit TFormDaftarPiutang(QWidget *parent = nullptr);
};
