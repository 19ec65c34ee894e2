/*
 * Builds the receivables payment picker; a chosen payment opens in the shared receivables payment
 * correction window.
 */
#include "formpilihbayarpiutang.h"

#include "formkoreksibayarpiutang.h"
#include "receivables.h"
#include "sharedwindow.h"

TFormPilihBayarPiutang::TFormPilihBayarPiutang(QWidget *parent)
    : PaymentPicker(receivablesSide(), &sharedWindow<TFormKoreksiBayarPiutang>(), parent)
{
    setObjectName(QStringLiteral("TFormPilihBayarPiutang"));
}
