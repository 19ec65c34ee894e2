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

// Writes the note's rows within the caller's transaction under a new
// system number.
Result write(const QSqlDatabase &db, const PurchaseNote &note);
// The same under `idPembelian` when it is not empty (a correction deletes
// the old note and writes it again under its number in one transaction).
// The server sets a credit note's Sisa (its payments already subtracted).
Result writeAs(const QSqlDatabase &db, const PurchaseNote &note, const QString &idPembelian);

// A line as stored: item, unit, quantity.
struct StoredLine {
    int idTypeBarang = 0;
    int idSatuan = 0;
    Decimal qty;
};

// Takes back the returned-goods effect of one stored line (the reverse of
// what save() wrote for it), with a kind-6 "Edit Beli" card row dated now
// and the same remark. Within the caller's transaction.
bool undoReturned(const QSqlDatabase &db, const QString &idPembelian, const StoredLine &line, bool withRegularLines,
                  const QString &supplierName, QString *error);

} // namespace PurchaseStore
