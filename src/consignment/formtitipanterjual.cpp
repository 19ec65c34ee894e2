#include "formtitipanterjual.h"

TFormTitipanTerjual::TFormTitipanTerjual(QWidget *parent)
    : HoldingNoteWindow(ConsignmentKind::sold(), false, parent)
{
}
