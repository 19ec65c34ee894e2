#pragma once

#include "consignmentkind.h"
#include "notepicker.h"

// The note picker of the consignment corrections, one class for the three
// kinds ("  Pilih Nota Titipan", "  Pilih Nota TitipanTerjual", "  Pilih
// Nota KembaliTitipan"): the agents (all, "[Agen tanpa nama]" for
// "00000", the active ones by name), the day, "No. Bukti Toko" and "No.
// Bukti Supp" (NoBuktiAgen), newest first. Any day may be chosen, whatever
// the user's viewedit. The delivery picker shows the
// agent's name and lists only notes whose agent exists. The open button
// hands the note to the kind's correction window.
class ConsignmentNotePicker : public NotePicker
{
    Q_OBJECT
public:
    // The kind's picker, made on first use and shared.
    static ConsignmentNotePicker &of(const ConsignmentKind &kind);

    // The picker's rows and filters, also for the benchmark.
    static Definition definition(const ConsignmentKind &kind);

private:
    explicit ConsignmentNotePicker(const ConsignmentKind &kind, QWidget *parent = nullptr);
};
