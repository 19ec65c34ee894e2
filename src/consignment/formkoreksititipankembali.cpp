/*
 * The return window built in correction mode by TFormKembaliTitipan.
 */
#include "formkoreksititipankembali.h"

TFormKoreksiTitipanKembali::TFormKoreksiTitipanKembali(QWidget *parent) : TFormKembaliTitipan(true, parent) {}
