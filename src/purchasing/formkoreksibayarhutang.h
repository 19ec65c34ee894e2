#pragma once

#include "paymentcorrectionwindow.h"

// A saved payment changed or deleted.
class TFormKoreksiBayarHutang : public PaymentCorrectionWindow
{
    Q_OBJECT
public:
    explicit TFormKoreksiBayarHutang(QWidget *parent = nullptr);
};
