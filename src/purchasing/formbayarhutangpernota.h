/*
 * Declares the per-note payment dialog for payables as a PaymentNoteDialog subclass.
 */
#pragma once

#include "paymentnotedialog.h"

// "  Pembayaran Hutang Per Nota".
class TFormBayarHutangPerNota : public PaymentNoteDialog
{
    Q_OBJECT
public:
    explicit TFormBayarHutangPerNota(QWidget *parent = nullptr);
};
