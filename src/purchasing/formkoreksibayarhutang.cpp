#include "formkoreksibayarhutang.h"

#include "formbayarhutangpernota.h"
#include "payables.h"
#include "sharedwindow.h"

TFormKoreksiBayarHutang::TFormKoreksiBayarHutang(QWidget *parent)
    : PaymentCorrectionWindow(payablesSide(), &sharedWindow<TFormBayarHutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormKoreksiBayarHutang"));
}
