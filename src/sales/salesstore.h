#pragma once

#include "salesnote.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Saves sales notes. The window builds a SalesNote and calls save(); the
// benchmarks, the load driver and the correction (SalesCorrection) call
// the same code.
namespace SalesStore {

struct Result {
    bool ok = false;
    QString idPenjualan;   // the saved note's system number
    QString error;         // the text to show when not ok
};

// Refusals before anything is written, with the window's texts.
inline const QString kNamelessCredit =
    QStringLiteral("Customer tanpa nama tidak bisa melakukan pembayaran secara kredit!!!");
inline const QString kDownPaymentTooHigh = QStringLiteral("Uang muka melebihi grand total!!!");

// The tax invoice data of a tax note (FakturPajak): Jenis "1" full, "2"
// simplified.
struct Invoice {
    QDate tanggal;
    QString nomorSeri;
    QString nppkp;
    QString jenis;
};

// Saves `note` in one transaction: BuatNotaJual, the header (by column
// list), the sold lines then the FlagBonus "1" lines, in order, each with
// the unit's HargaBeli read at the save; a tax note's invoice row (none for
// "Tidak Pakai"). The server moves the stock and writes the card and daily
// report rows. A credit note for a customer without name, or with a down
// payment above its grand total, is refused. On any error nothing remains.
Result save(const QSqlDatabase &db, const SalesNote &note, const std::optional<Invoice> &invoice = std::nullopt);

// The same rows within the caller's transaction, under `idPenjualan` when
// given (a correction), else under a new number from BuatNotaJual.
Result write(const QSqlDatabase &db, const SalesNote &note, const QString &idPenjualan = QString());

// write() and, for a tax note, its invoice row (writeInvoice), within the
// caller's transaction.
Result writeWithInvoice(const QSqlDatabase &db, const SalesNote &note, const std::optional<Invoice> &invoice,
                        const QString &idPenjualan = QString());
// A tax note's invoice row written again within the caller's transaction:
// deleted, then inserted unless `invoice` is empty.
bool writeInvoice(const QSqlDatabase &db, const QString &idPenjualan, const std::optional<Invoice> &invoice,
                  QString *error);
// The note's invoice row; nullopt when it has none (or on an error, *error set).
std::optional<Invoice> loadInvoice(const QSqlDatabase &db, const QString &idPenjualan, QString *error);


// The steps of write() after the number, each into a table of the sales
// tables' shape (the benchmark times them one by one and writes the same
// rows into trigger-free copies). Each answers false with the server's text.
using UnitCosts = QHash<QPair<int, int>, Decimal>; // (item, unit) -> HargaBeli
bool insertHeader(const QSqlDatabase &db, const SalesNote &note, const QString &id, QString *error,
                  const QString &table = QStringLiteral("HPenjualan"));
// The purchase price of every unit the note names, read in one statement.
bool readCosts(const QSqlDatabase &db, const SalesNote &note, UnitCosts *found, QString *error);
bool insertLines(const QSqlDatabase &db, const SalesNote &note, const QString &id, const UnitCosts &cost,
                 QString *error, const QString &table = QStringLiteral("DPenjualan"));

} // namespace SalesStore
