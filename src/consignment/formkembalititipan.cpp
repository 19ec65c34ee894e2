/*
 * The return note window, a HoldingNoteWindow of the returned kind. The public constructor makes
 * the plain note and the protected one the correction; line edits use the shared return-line
 * dialog, starting in the quantity.
 */
#include "formkembalititipan.h"

#include "formedititembarangkembalititipan.h"
#include "sharedwindow.h"

TFormKembaliTitipan::TFormKembaliTitipan(QWidget *parent) : TFormKembaliTitipan(false, parent) {}

TFormKembaliTitipan::TFormKembaliTitipan(bool correction, QWidget *parent)
    : HoldingNoteWindow(ConsignmentKind::returned(), correction, parent)
{
}

void TFormKembaliTitipan::editLine(int row)
{
    sharedWindow<TFormEditItemBarangKembaliTitipan>().editLine(lines(), row,
                                                               TFormEditItemBarangTitipan::FirstFocus::Qty);
}
