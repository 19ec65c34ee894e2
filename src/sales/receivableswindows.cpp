/*
 * Binds each receivables window to the receivables side. A window that opens another window is
 * given the shared instance of that window. The payment and correction windows both open one
 * single per-note dialog, and the picker opens the correction window.
 */
#include "receivableswindows.h"

#include "receivables.h"
#include "sharedwindow.h"

// The dialog receives its object name through the base constructor. The other windows set their
// names after their base is built.
TFormBayarPiutangPerNota::TFormBayarPiutangPerNota(QWidget *parent)
    : PaymentNoteDialog(receivablesSide(), QStringLiteral("TFormBayarPiutangPerNota"), parent)
{
}

TFormBayarPiutang::TFormBayarPiutang(QWidget *parent)
    : PaymentWindow(receivablesSide(), &sharedWindow<TFormBayarPiutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormBayarPiutang"));
}

TFormKoreksiBayarPiutang::TFormKoreksiBayarPiutang(QWidget *parent)
    : PaymentCorrectionWindow(receivablesSide(), &sharedWindow<TFormBayarPiutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormKoreksiBayarPiutang"));
}

TFormPilihBayarPiutang::TFormPilihBayarPiutang(QWidget *parent)
    : PaymentPicker(receivablesSide(), &sharedWindow<TFormKoreksiBayarPiutang>(), parent)
{
    setObjectName(QStringLiteral("TFormPilihBayarPiutang"));
}

TFormDaftarPiutang::TFormDaftarPiutang(QWidget *parent) : PaymentListWindow(receivablesSide(), parent)
{
    setObjectName(QStringLiteral("TFormDaftarPiutang"));
}
