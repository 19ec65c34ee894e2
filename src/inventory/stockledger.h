#pragma once

#include "decimal.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One stock movement of one item in one unit, in that unit's quantities.
struct StockMovement {
    int idTypeBarang = 0;
    int idSatuan = 0;
    int jenis = 0;             // StockKind
    QString noNota;            // the document's system number, or empty
    QString keterangan;
    Decimal masuk;             // what came in (0 when none)
    Decimal keluar;            // what went out (0 when none)
    QDateTime tanggal;         // when it took effect; invalid: the server's now()
    // On a reversal (an "Edit" kind undoing an earlier movement): when the
    // movement undone took effect. The row is then dated now and the stock
    // history counts it at this moment; `tanggal` is not used.
    QDateTime tanggalAsal;
};

// The card row a movement wrote.
struct StockCardRow {
    int idKartuStok = 0;
    Decimal sisaStok;          // the unit's stock after the movement
};

// The program's own writer of stock movements (the purchase's returned
// goods, the price and stock table). It runs on the server's CatatGerakStok
// (BalikGerakStok for a reversal), the procedures every trigger uses: DSatuan.Stok changes by masuk - keluar
// first, the stock is read back (IFNULL(Stok,0)) and stored as the card
// row's SisaStok. It writes within the caller's transaction and opens none:
// when the caller rolls back, neither the stock nor the row remain.
namespace StockLedger {

// Writes the movement; nullopt on error with the text to show in *error
// (an item and unit without a DSatuan row is refused, naming both).
std::optional<StockCardRow> write(const QSqlDatabase &db, const StockMovement &movement, QString *error = nullptr);

} // namespace StockLedger
