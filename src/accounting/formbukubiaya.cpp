/*
 * Sets up the expense book window: the numbered book sheet of expenseBook() over table Biaya.
 */
#include "formbukubiaya.h"

TFormBukuBiaya::TFormBukuBiaya(QWidget *parent)
    : NumberedBookWindow(Ledger::expenseBook(), QStringLiteral("Biaya"), parent)
{
}
