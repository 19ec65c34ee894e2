#pragma once

#include "holdingnotewindow.h"

// "Modul Titipan Terjual": what an agent sold from its holding. "Balik
// Inputan Barang Sisa dan yang tidak diiputkan" at the end of the entry row
// puts what was sold in place of the lines typed (BalikInputan over the
// agent's holding; in a correction the holding with the corrected note's
// quantities added back). The line dialog starts in the price.
class TFormTitipanTerjual : public HoldingNoteWindow
{
    Q_OBJECT
public:
    explicit TFormTitipanTerjual(QWidget *parent = nullptr);

    // "Balik Inputan": the typed lines replaced by what was sold.
    void reverseInput();

protected:
    // The correction (TFormKoreksiTitipanTerjual).
    TFormTitipanTerjual(bool correction, QWidget *parent);

    QString noAgentForPick() const override { return QStringLiteral("kode agen kosong"); }
    void editLine(int row) override;
};
