#pragma once

#include "consignmentwindow.h"

class ItemLineEntry;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// The entry windows of the notes taken from an agent's holding (sold,
// returned) and their corrections. Both show the agent's number ("No. Bukti
// Supp") and look an agent code up only at five characters. The entry row
// is filled from the agent-stock pick list (F3 or its button; the window's
// message while "Kode Agen" is empty): an item and unit already listed opens
// that line in the
// line dialog, otherwise the row takes the holding's code, name, unit,
// price and share, the quantity "0" or, where the window proposes it, the
// whole holding, and the price is focused. The entry's code and unit are
// read-only there.
//
// In a correction the code can be typed too (looked up at five
// characters, its units priced by their purchase price); a holding picked
// sets its unit first, then price, quantity (the whole holding) and share
// over the unit's own proposal, and the unit list is focused; leaving the
// unit list on a listed item and unit opens that line instead.
//
// Enter in Qty adds the line ("Kode barang tidak ditemukan" without an
// item).
class HoldingNoteWindow : public ConsignmentWindow
{
    Q_OBJECT
public:
    ItemLineEntry *entry() const { return m_entry; }
    QLineEdit *shareField() const { return m_share; }

protected:
    HoldingNoteWindow(const ConsignmentKind &kind, bool correction, QWidget *parent);

    // A button of the window's own at the end of the entry row.
    void addEntryButton(QPushButton *button);
    // Shown when the pick list is asked for while "Kode Agen" is empty (a
    // correction says "Agen belum dipilih").
    virtual QString noAgentForPick() const = 0;
    // A new line picked from the holding proposes the whole holding as its
    // quantity (a correction always does); otherwise "0".
    virtual bool pickProposesWholeHolding() const { return false; }

    void showEvent(QShowEvent *event) override;
    void clearEntry() override;
    void pickForEntry() override;
    bool agentCodeComplete(const QString &code) const override { return code.size() == 5; }

private:
    void codeChanged(const QString &code);
    void lookUpCode();
    void addLine();

    ItemLineEntry *m_entry;
    QLineEdit *m_share;
    QHBoxLayout *m_entryRow;
    bool m_lookUp = false;
};
