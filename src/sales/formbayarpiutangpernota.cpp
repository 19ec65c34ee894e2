/*
 * Per-note receivables payment dialog: PaymentNoteDialog given the receivables side.
 */
#include "formbayarpiutangpernota.h"

#include "receivables.h"

TFormBayarPiutangPerNota::TFormBayarPiutangPerNota(QWidget *parent)
    : PaymentNoteDialog(receivablesSide(), QStringLiteral("TFormBayarPiutangPerNota"), parent)
{
}
