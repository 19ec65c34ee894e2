#pragma once

#include "holdingnotewindow.h"

// "  Modul Kembali Titipan": goods an agent gives back from its holding. A
// line picked from the holding proposes the whole holding; the line dialog
// starts in the quantity. The note keeps no discount.
class TFormKembaliTitipan : public HoldingNoteWindow
{
    Q_OBJECT
public:
    explicit TFormKembaliTitipan(QWidget *parent = nullptr);

protected:
    // The correction (TFormKoreksiTitipanKembali).
    TFormKembaliTitipan(bool correction, QWidget *parent);

    QString noAgentForPick() const override { return QStringLiteral("Agen belum dipilih"); }
    bool pickProposesWholeHolding() const override { return true; }
    void editLine(int row) override;
};
