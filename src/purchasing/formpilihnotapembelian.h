#pragma once

#include "notepicker.h"

// "  Pilih Nota Pembelian": the purchase notes by date, supplier and both
// note numbers (NotePicker), opening the chosen note in the correction
// window or, in the return mode, in the return window.
class TFormPilihNotaPembelian : public NotePicker
{
    Q_OBJECT
public:
    enum Mode { Correction = 0, Return = 1 };

    explicit TFormPilihNotaPembelian(QWidget *parent = nullptr);

    // The picker's rows and filters, also for the benchmark.
    static Definition definition();
};
