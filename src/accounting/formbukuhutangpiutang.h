#pragma once

#include "bookmonthstore.h"
#include "formpilihnotaakuntansi.h"
#include "ledgerwindow.h"

// The payables and receivables books, one window for both: a month of
// notes (note number, day, partner name, amount) kept by hand, replaced
// whole on saving, and a picker (F5, "Pencarian  [F5]") that copies an open
// purchase or sales note with its outstanding balance into the current row.
class FormBukuHutangPiutang : public Ledger::LedgerWindow
{
    Q_OBJECT
public:
    // What tells the two books apart.
    struct Side
    {
        const Ledger::Book &book; // columns, texts, row test, export layout
        BookTable table;          // BukuHutang / BukuPiutang, by Tanggal
        FormPilihNotaAkuntansi &(*picker)();
    };
    static const Side &payables();
    static const Side &receivables();

    // F5: the picker for the sheet's month; the picked note into the
    // current row.
    void pickNote();
    // Writes a picked note into the current row (note number, day, name,
    // amount as money text) and puts the cursor on the next row's note
    // number.
    void putNote(const PickedNote &note);

protected:
    FormBukuHutangPiutang(const Side &side, QWidget *parent = nullptr);

    SaveOutcome storeMonth(const QList<Ledger::StoredRow> &rows) override;
    std::optional<QList<Ledger::StoredRow>> readMonth(QString *error) override;

private:
    const Side &m_side;
};
