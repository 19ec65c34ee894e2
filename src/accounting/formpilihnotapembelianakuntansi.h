#pragma once

#include "formpilihnotaakuntansi.h"

// The open purchase notes for a row of the payables book.
class TFormPilihNotaPembelianAkuntansi : public FormPilihNotaAkuntansi
{
    Q_OBJECT
public:
    explicit TFormPilihNotaPembelianAkuntansi(QWidget *parent = nullptr);
};
