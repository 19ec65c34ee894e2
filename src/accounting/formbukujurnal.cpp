/*
 * Sets up the journal window: the numbered book sheet of journal() over table Jurnal.
 */
#include "formbukujurnal.h"

TFormBukuJurnal::TFormBukuJurnal(QWidget *parent)
    : NumberedBookWindow(Ledger::journal(), QStringLiteral("Jurnal"), parent)
{
}
