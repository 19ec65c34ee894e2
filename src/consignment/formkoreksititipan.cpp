/*
 * The delivery window built in correction mode by TFormTitipan.
 */
#include "formkoreksititipan.h"

TFormKoreksiTitipan::TFormKoreksiTitipan(QWidget *parent) : TFormTitipan(true, parent) {}
