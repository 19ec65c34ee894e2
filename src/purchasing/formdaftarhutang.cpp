/*
 * The payment list window set to the payables side and named TFormDaftarHutang.
 */
#include "formdaftarhutang.h"

#include "payables.h"

TFormDaftarHutang::TFormDaftarHutang(QWidget *parent) : PaymentListWindow(payablesSide(), parent)
{
    setObjectName(QStringLiteral("TFormDaftarHutang"));
}
