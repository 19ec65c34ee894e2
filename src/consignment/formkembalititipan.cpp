#include "formkembalititipan.h"

TFormKembaliTitipan::TFormKembaliTitipan(QWidget *parent)
    : HoldingNoteWindow(ConsignmentKind::returned(), false, parent)
{
}
