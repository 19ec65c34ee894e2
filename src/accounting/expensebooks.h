#pragma once

#include "bookmonthstore.h"
#include "ledgerwindow.h"

#include <QSqlDatabase>

// The expense book (Biaya) and the journal (Jurnal): two tables of one
// shape, NomorUrut, Nomor, Tanggal, Keterangan, Debet, Kredit, kept by two
// windows of one kind. An entry may run over several description lines:
// its continuation lines are stored with Nomor -1 and the day of the entry
// above them.
namespace NumberedBookStore {

// "Biaya" or "Jurnal": the month read by NomorUrut.
BookTable table(const QString &name);

// Replaces the month with the rows (sheet columns No, Tgl, Keterangan,
// Debet, Kredit) in one transaction; nothing changes on an error.
BookMonthStore::Result replace(const QSqlDatabase &db, const BookTable &table, int year, int month,
                               const QList<Ledger::StoredRow> &rows);
// The month's rows in NomorUrut order, typed for the sheet.
std::optional<QList<Ledger::StoredRow>> read(const QSqlDatabase &db, const BookTable &table, int year, int month,
                                             QString *error);

} // namespace NumberedBookStore

// The window both books are: the sheet of its book over its table. Loads
// on showing and on a change of month or year, and again after a save.
class NumberedBookWindow : public Ledger::LedgerWindow
{
    Q_OBJECT
protected:
    NumberedBookWindow(const Ledger::Book &book, const QString &table, QWidget *parent);

    SaveOutcome storeMonth(const QList<Ledger::StoredRow> &rows) override;
    std::optional<QList<Ledger::StoredRow>> readMonth(QString *error) override;

private:
    BookTable m_table;
};

// Registers "BukuBiaya" (TFormBukuBiaya, also the sales window's "KAS[F4]")
// and "BukuJurnal" (TFormBukuJurnal).
void registerExpenseBooks();
