#pragma once

#include "decimal.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The monthly profit and loss (table LabaRugi) without widgets: the chain
// of derived figures, the month's row and the expenses taken from the cash
// book.
namespace ProfitLoss {

// The five figures the user types, as the fields hold them (money text,
// "1.000.000,00" or "1000000" while typing).
struct Inputs
{
    QString persediaanAwal;
    QString persediaanBersih;
    QString persediaanAkhir;
    QString penjualan;
    QString biaya;
};

// The derived figures as shown (FormatUang text).
struct Derived
{
    QString barangTersedia; // "Barang yg Tersedia" = awal + bersih
    QString hpp;            // "HPP" = tersedia - akhir
    QString labaKotor;      // "Laba/Rugi Kotor" = penjualan - HPP
    QString labaBersih;     // "Laba/Rugi Bersih" = kotor - biaya
};

// Each step is shown with FormatUang and the next step reads the shown text
// back, so every intermediate figure is rounded to the hundredth. A field
// that is empty or holds no number counts 0 here (saving refuses the
// latter).
Derived derive(const Inputs &in);

// The month's stored figures as field texts (FormatUang); nullopt inside
// the result when the month has no row.
struct Loaded
{
    bool ok = false;
    QString error;
    std::optional<Inputs> inputs;
};
Loaded load(const QSqlDatabase &db, int year, int month);

struct Result
{
    bool ok = false;
    QString error;
};

// Replaces the month's row with the five figures and the net profit
// derived from them, in one transaction. An empty field is stored as 0; a
// field that is no number refuses the save before anything is written.
Result save(const QSqlDatabase &db, int year, int month, const Inputs &in);

// Deletes the month's row.
Result remove(const QSqlDatabase &db, int year, int month);

// "Biaya" from the cash book: the month's Kas rows on accounts with
// TermasukBiaya "1", sum of Debet less sum of Kredit; 0 without rows.
std::optional<Decimal> expensesFromCashBook(const QSqlDatabase &db, int year, int month, QString *error);

} // namespace ProfitLoss
