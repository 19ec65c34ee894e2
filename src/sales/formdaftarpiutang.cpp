/*
 * Receivables list window: PaymentListWindow set up with the receivables side.
 */
#include "formdaftarpiutang.h"

#include "receivables.h"

TFormDaftarPiutang::TFormDaftarPiutang(QWidget *parent) : PaymentListWindow(receivablesSide(), parent)
{
    setObjectName(QStringLiteral("TFormDaftarPiutang"));
}
