#pragma once

#include "paymentcorrectionwindow.h"
#include "paymentlistwindow.h"
#include "paymentnotedialog.h"
#include "paymentpicker.h"
#include "paymentwindow.h"

// The receivables windows: the shared payment windows on the receivables
// side (receivables.h). The main window opens the payment window
// ("PelunasanPiutang"), the picker ("KoreksiPelunasanPiutang") and the
// list ("DaftarPiutang"); the picker opens the correction window, the
// payment and correction windows the per-note dialog. One instance each.

// "  Pembayaran Piutang Per Nota".
class TFormBayarPiutangPerNota : public PaymentNoteDialog
{
    Q_OBJECT
public:
    explicit TFormBayarPiutangPerNota(QWidget *parent = nullptr);
};

// "  Modul Pembayaran Piutang": a new payment of one customer.
class TFormBayarPiutang : public PaymentWindow
{
    Q_OBJECT
public:
    explicit TFormBayarPiutang(QWidget *parent = nullptr);
};

// A saved payment changed or deleted.
class TFormKoreksiBayarPiutang : public PaymentCorrectionWindow
{
    Q_OBJECT
public:
    explicit TFormKoreksiBayarPiutang(QWidget *parent = nullptr);
};

// "  Pilih Transaksi Bayar Piutang Penjualan".
class TFormPilihBayarPiutang : public PaymentPicker
{
    Q_OBJECT
public:
    explicit TFormPilihBayarPiutang(QWidget *parent = nullptr);
};

// "  Daftar Piutang".
class TFormDaftarPiutang : public PaymentListWindow
{
    Q_OBJECT
public:
    explicit TFormDaftarPiutang(QWidget *parent = nullptr);
};
