#pragma once

#include "ledgerwindow.h"

// The cash book ("  Buku Kas"): one month of Kas, each row on an account
// typed by its number ("No.Perkiraan"). Enter on the number looks the
// account up and offers its name as the description; a save looks every
// number up again and stores nothing while one is unknown. Showing the
// window returns to the current month; a change of month or year loads it.
// "Cetak ke Printer..." prints the month through Laporan/Kas.frf.
class TFormBukuKas : public Ledger::LedgerWindow
{
    Q_OBJECT
public:
    explicit TFormBukuKas(QWidget *parent = nullptr);

    void print();

protected:
    SaveOutcome storeMonth(const QList<Ledger::StoredRow> &rows) override;
    std::optional<QList<Ledger::StoredRow>> readMonth(QString *error) override;
    void aboutToShow() override;

private:
    // Enter on "No.Perkiraan": false keeps the cursor on the cell.
    bool accountEntered(const Ledger::CellPos &cell);
};
