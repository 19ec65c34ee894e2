/*
 * The per-note payment dialog bound to the payables side under its own object name.
 */
#include "formbayarhutangpernota.h"

#include "payables.h"

TFormBayarHutangPerNota::TFormBayarHutangPerNota(QWidget *parent)
    : PaymentNoteDialog(payablesSide(), QStringLiteral("TFormBayarHutangPerNota"), parent)
{
}
