#pragma once

#include "formpilihnotaakuntansi.h"

// The open sales notes for a row of the receivables book.
class TFormPilihNotaPenjualanAkuntansi : public FormPilihNotaAkuntansi
{
    Q_OBJECT
public:
    explicit TFormPilihNotaPenjualanAkuntansi(QWidget *parent = nullptr);
};
