#include "formkoreksititipankembali.h"

TFormKoreksiTitipanKembali::TFormKoreksiTitipanKembali(QWidget *parent)
    : HoldingNoteWindow(ConsignmentKind::returned(), true, parent)
{
}
