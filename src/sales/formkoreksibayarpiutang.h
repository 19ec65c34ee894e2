#pragma once

#include "paymentcorrectionwindow.h"

// A saved payment changed or deleted.
class TFormKoreksiBayarPiutang : public PaymentCorrectionWindow
{
    Q_OBJECT
public:
    explicit TFormKoreksiBayarPiutang(QWidget *parent = nullptr);
};
