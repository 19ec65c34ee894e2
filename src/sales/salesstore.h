#pragma once

#include "salesnote.h"

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

// Saves sales notes. The window builds a SalesNote and calls save(); the
// benchmarks, the load driver and the correction window call the same code.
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

// Saves `note` in one transaction: BuatNotaJual, the header, the sold lines
// then the lines taken back, in order, each with the unit's HargaBeli read
// at the save. The server moves the stock and writes the card and daily
// report rows. A credit note for a customer without name, or with a down
// payment above its grand total, is refused. On any error nothing remains.
Result save(const QSqlDatabase &db, const SalesNote &note);

// The same rows within the caller's transaction (a correction deletes the
// old note and writes the new one in one transaction).
Result write(const QSqlDatabase &db, const SalesNote &note);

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
