#pragma once

#include "notepicker.h"

// "  Pilih Nota Penjualan": the sales notes by date, customer and note
// number (NotePicker). Mode 0 opens the chosen note in its correction
// window by its Flag (the tax correction for any Flag but "0"), mode 1 in
// the return window, mode 2 in the tax invoice preview (tax notes only).
class TFormPilihNotaPenjualan : public NotePicker
{
    Q_OBJECT
public:
    enum Mode { Correction = 0, Return = 1, TaxInvoice = 2 };

    explicit TFormPilihNotaPenjualan(QWidget *parent = nullptr);

    // The picker's rows and filters, also for the benchmark.
    static Definition definition();

    // Prev and Next of the correction windows: moves the list by `step`
    // rows; the note there and its Flag, or nullopt at either end.
    struct Note {
        QString idPenjualan;
        QString flag;
    };
    std::optional<Note> step(int step);
    // The current row's note.
    std::optional<Note> current() const;
};
