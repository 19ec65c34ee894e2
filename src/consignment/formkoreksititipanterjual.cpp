/*
 * The sold window built in correction mode by TFormTitipanTerjual.
 */
#include "formkoreksititipanterjual.h"

TFormKoreksiTitipanTerjual::TFormKoreksiTitipanTerjual(QWidget *parent) : TFormTitipanTerjual(true, parent) {}
