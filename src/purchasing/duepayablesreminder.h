#pragma once

#include "paymentcorrectionwindow.h"
#include "paymentlistwindow.h"
#include "paymentnotedialog.h"
#include "paymentpicker.h"
#include "paymentwindow.h"

// The payables windows: the shared payment windows on the payables
// side (payables.h). The main window opens the payment window
// ("PelunasanHutang"), the picker ("KoreksiPelunasanHutang") and the
// list ("DaftarHutang"); the picker opens the correction window, the
// payment and correction windows the per-note dialog. One instance each.

// "  Pembayaran Hutang Per Nota".
class TFormBayarHutangPerNota : public PaymentNoteDialog
{
    Q_OBJECT
public:
    explicit TFormBayarHutangPerNota(QWidget *parent = nullptr);
};

// "  Modul Pembayaran Hutang": a new payment of one supplier.
class TFormBayarHutang : public PaymentWindow
{
    Q_OBJECT
public:
    explicit TFormBayarHutang(QWidget *parent = nullptr);
};

// A saved payment changed or deleted.
class TFormKoreksiBayarHutang : public PaymentCorrectionWindow
{
    Q_OBJECT
public:
    explicit TFormKoreksiBayarHutang(QWidget *parent = nullptr);
};

// "  Pilih Transaksi Bayar Hutang Pembelian".
class TFormPilihBayarHutang : public PaymentPicker
{
    Q_OBJECT
public:
    explicit TFormPilihBayarHutang(QWidget *parent = nullptr);
};

// "  Daftar Hutang".
class TFormDaftarHutang : public PaymentListWindow
{
    Q_OBJECT
public:
    explicit TFormDaftarHutang(QWidget *parent = nullptr);
};

// The due-payables reminder (DuePayables) in one message box, after every
// successful login (TFormLogin::setAfterLogin); nothing is shown when
// nothing is due. A server error is shown instead.
void showDuePayablesReminder();
