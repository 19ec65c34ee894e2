#pragma once

#include "consignmentwindow.h"

class ItemLineEntry;
class QLineEdit;

// The entry windows of the notes taken from an agent's holding (sold,
// returned) and their corrections. The entry row is filled from the
// agent-stock pick list (F3 or its button; the kind's message while "Kode
// Agen" is empty): an item and unit already listed opens that line in the
// line dialog, otherwise the row takes the holding's code, name, unit,
// price and share, the quantity "0" (sold) or the whole holding
// (returned), and the price is focused. The entry's code and unit are
// read-only there.
//
// In a correction the code can be typed too (looked up at five
// characters, its units priced by their purchase price); a holding picked
// sets its unit first, then price, quantity (the whole holding) and share
// over the unit's own proposal, and the unit list is focused; leaving the
// unit list on a listed item and unit opens that line instead.
//
// Enter in Qty adds the line ("Kode barang tidak ditemukan" without an
// item); the sold kinds have "Balik Inputan Barang Sisa dan yang tidak
// diiputkan" (BalikInputan over the agent's holding; in a correction the
// holding with the corrected note's quantities added back).
class HoldingNoteWindow : public ConsignmentWindow
{
    Q_OBJECT
public:
    ItemLineEntry *entry() const { return m_entry; }
    QLineEdit *shareField() const { return m_share; }
    // "Balik Inputan": the typed lines replaced by what was sold.
    void reverseInput();

protected:
    HoldingNoteWindow(const ConsignmentKind &kind, bool correction, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void clearEntry() override;
    void pickForEntry() override;

private:
    void codeChanged(const QString &code);
    void lookUpCode();
    void addLine();

    ItemLineEntry *m_entry;
    QLineEdit *m_share;
    bool m_lookUp = false;
};
