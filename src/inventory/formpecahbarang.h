#pragma once

#include "splitnotewindow.h"

// Enters a new split note ("Pecah Satuan Barang"): the line entry with F3
// and F5 for the search, F4 to empty it, F10 ("Simpan Pecah Satuan [F10]")
// to save it (the lines are emptied after the commit; no message on
// success), F11 ("Edit Pecah Satuan [F11]") for the saved notes of a day.
// On showing the lines are emptied and the code field is focused.
class TFormPecahBarang : public SplitNoteWindow
{
    Q_OBJECT
public:
    explicit TFormPecahBarang(QWidget *parent = nullptr);

    // F11: TFormPrintUlangHapusPecahBarang, modal.
    void showSavedNotes();

protected:
    SaveResult storeNote() override;
    void showEvent(QShowEvent *event) override;
};
