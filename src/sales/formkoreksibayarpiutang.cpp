#include "formkoreksibayarpiutang.h"

#include "formbayarpiutangpernota.h"
#include "receivables.h"
#include "sharedwindow.h"

TFormKoreksiBayarPiutang::TFormKoreksiBayarPiutang(QWidget *parent)
    : PaymentCorrectionWindow(receivablesSide(), &sharedWindow<TFormBayarPiutangPerNota>(), parent)
{
    setObjectName(QStringLiteral("TFormKoreksiBayarPiutang"));
}
