#include "formkoreksititipanterjual.h"

TFormKoreksiTitipanTerjual::TFormKoreksiTitipanTerjual(QWidget *parent)
    : HoldingNoteWindow(ConsignmentKind::sold(), true, parent)
{
}
