/*
 * Receivables payment window: PaymentWindow set up with the receivables side and the shared
 * per-note payment dialog.
 */
#include "formbayarpiutang.h"

#include "formbayarpiutangpernota.h"
#include "receivables.h"
#include "sharedwindow.h"

TFormBayarPiutang::TFormBayarPiutang(QWidget *parent)
    : PaymentWindow(receivablesSide(), &sharedWindow<TFormBayarPiutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormBayarPiutang"));
}
