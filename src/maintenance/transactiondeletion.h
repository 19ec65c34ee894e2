#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Removing old documents by date range (no widgets). Each deletion is one
// transaction: a failure at any step leaves everything as it was and
// answers the server's text.
namespace TransactionDeletion {

enum class Kind { Pembelian, Penjualan, Titipan };

// What happens to the stock of the deleted documents' lines.
enum class StockOption {
    Tetap = 0,           // "Stok Tetap": no line moves stock (a purge)
    Dinolkan = 1,        // "Stok Dinolkan Juga": no line moves stock, then every stock to 0 by kind 11
    SesuaiTransaksi = 2, // "Stok Dibiarkan sesuai Transaksi": the line triggers reverse the stock, and
                         // the purchases' returned goods are taken back as F8 takes them back
};

// Whole days: from `from` 00:00 up to, not including, the day after `to`.
struct Range {
    QDate from;
    QDate to;
    bool isEmpty() const { return !from.isValid() || !to.isValid() || from > to; }
};

struct Result {
    bool ok = false;
    QString error;
    qint64 notes = 0;    // headers deleted
    qint64 cardRows = 0; // card rows of the range deleted
};

// Called before each step with its text and the rows removed so far.
using Progress = std::function<void(const QString &text)>;

// Deletes the notes of `kind` dated in `range` with their lines, daily
// report rows, returns, tax invoice rows, payment lines and the payments
// left without lines; with `withCard` first the card rows of the range
// (so rows this deletion writes stay). The stock follows `option`; the
// session switch @TanpaGerakStok is set inside the transaction and cleared
// again whatever happens. An empty range does nothing.
Result deleteNotes(const QSqlDatabase &db, Kind kind, const Range &range, StockOption option, bool withCard,
                   const Progress &progress = {});

// Deletes the card rows of `range` alone, in one transaction.
Result deleteCard(const QSqlDatabase &db, const Range &range, const Progress &progress = {});

} // namespace TransactionDeletion
