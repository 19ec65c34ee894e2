/*
 * The payment window set to the payables side, handed the shared per-note payment dialog for
 * single notes.
 */
#include "formbayarhutang.h"

#include "formbayarhutangpernota.h"
#include "payables.h"
#include "sharedwindow.h"

TFormBayarHutang::TFormBayarHutang(QWidget *parent)
    : PaymentWindow(payablesSide(), &sharedWindow<TFormBayarHutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormBayarHutang"));
}
