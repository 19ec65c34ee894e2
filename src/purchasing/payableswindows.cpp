/*
 * Builds the payables windows by binding the shared payment window classes to payablesSide(), and
 * shows the due-payables reminder. Each window also gets an object name. The entry and correction
 * windows both pass along the window that sharedWindow gives for TFormBayarHutangPerNota. The
 * picker passes the one it gives for TFormKoreksiBayarHutang.
 */
#include "payableswindows.h"

#include "duepayables.h"
#include "messages.h"
#include "payables.h"
#include "session.h"
#include "sharedwindow.h"

TFormBayarHutangPerNota::TFormBayarHutangPerNota(QWidget *parent)
    : PaymentNoteDialog(payablesSide(), QStringLiteral("TFormBayarHutangPerNota"), parent)
{
}

TFormBayarHutang::TFormBayarHutang(QWidget *parent)
    : PaymentWindow(payablesSide(), &sharedWindow<TFormBayarHutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormBayarHutang"));
}

TFormKoreksiBayarHutang::TFormKoreksiBayarHutang(QWidget *parent)
    : PaymentCorrectionWindow(payablesSide(), &sharedWindow<TFormBayarHutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormKoreksiBayarHutang"));
}

// The picker is built around the correction window that sharedWindow returns, not around a new
// one.
TFormPilihBayarHutang::TFormPilihBayarHutang(QWidget *parent)
    : PaymentPicker(payablesSide(), &sharedWindow<TFormKoreksiBayarHutang>(), parent)
{
    setObjectName(QStringLiteral("TFormPilihBayarHutang"));
}

TFormDaftarHutang::TFormDaftarHutang(QWidget *parent) : PaymentListWindow(payablesSide(), parent)
{
    setObjectName(QStringLiteral("TFormDaftarHutang"));
}

void showDuePayablesReminder()
{
    QString text;
    QString error;
    // A failed query shows its error. A successful one with an empty text shows no message at all.
    if (!DuePayables::reminderText(Session::db(), &text, &error))
        messages().error(error);
    else if (!text.isEmpty())
        messages().information(text);
}
