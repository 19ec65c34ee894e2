/*
 * Sales-note picker built on the sales descriptor.
 */
#include "formpilihnotapenjualanakuntansi.h"

TFormPilihNotaPenjualanAkuntansi::TFormPilihNotaPenjualanAkuntansi(QWidget *parent)
    : FormPilihNotaAkuntansi(salesNotePicker(), parent)
{
}
