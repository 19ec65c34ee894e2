#pragma once

#include "purchasenote.h"

#include <QSqlDatabase>
#include <QString>

// Saves purchase notes. The window builds a PurchaseNote and calls save();
// the benchmarks and load drivers call the same code.
namespace PurchaseStore {

struct Result {
    bool ok = false;
    QString idPembelian;   // the saved note's system number
    QString error;         // the server's text when not ok
};

// Saves `note` in one transaction: BuatNotaBeli, the header, the regular
// lines in order (one statement, then GetHargaBeli for their units; the
// server moves their
// stock), then the returned-goods lines in order with their effects written
// here: with regular lines on the note the supplier now delivers what it
// owed (Gantung down, Stok unchanged, card remark "Gantung Kurang"); without
// them the goods go back to the supplier (Stok down, Gantung up, card Masuk
// negative, remark the supplier's name); each gets a kind-1 card row dated
// by the note and a daily report row. On any error nothing remains.
Result save(const QSqlDatabase &db, const PurchaseNote &note);

// Writes the note's rows within the caller's transaction (a correction
// deletes the old note and calls this in the same transaction).
Result write(const QSqlDatabase &db, const PurchaseNote &note);

} // namespace PurchaseStore
