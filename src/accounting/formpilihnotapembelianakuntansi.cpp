/*
 * Purchase-note picker built on the purchase descriptor.
 */
#include "formpilihnotapembelianakuntansi.h"

TFormPilihNotaPembelianAkuntansi::TFormPilihNotaPembelianAkuntansi(QWidget *parent)
    : FormPilihNotaAkuntansi(purchaseNotePicker(), parent)
{
}
