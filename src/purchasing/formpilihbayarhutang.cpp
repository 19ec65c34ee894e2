/*
 * Picks a payable payment: the generic PaymentPicker, configured by the payables description and
 * given the shared TFormKoreksiBayarHutang window.
 */
#include "formpilihbayarhutang.h"

#include "formkoreksibayarhutang.h"
#include "payables.h"
#include "sharedwindow.h"

TFormPilihBayarHutang::TFormPilihBayarHutang(QWidget *parent)
    : PaymentPicker(payablesSide(), &sharedWindow<TFormKoreksiBayarHutang>(), parent)
{
    setObjectName(QStringLiteral("TFormPilihBayarHutang"));
}
