/*
 * Declares the per-note receivables payment dialog, which adds only a constructor.
 */
#pragma once

#include "paymentnotedialog.h"

// "  Pembayaran Piutang Per Nota".
class TFormBayarPiutangPerNota : public PaymentNoteDialog
{
    Q_OBJECT
public:
    explicit TFormBayarPiutangPerNota(QWidget *parent = nullptr);
};
