#pragma once

#include "decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The price and stock table (no widgets): every unit of every item with its
// prices, stock, discount, hanging quantity and minimum stock, read by
// category, filter and order, and written back by changed cells only.
namespace PriceTable {

// The eight figures a row can change, in the grid's order (columns 5 to 12).
enum Figure { HargaBeli, Harga, Stok, Diskon, HargaGrosir, Harga3, Gantung, StokMinimal, FigureCount };
// The DSatuan column of each figure.
QString column(Figure figure);
// The figures shown as money (FormatUang); the others as numbers (FormatAngka).
bool isMoney(Figure figure);

enum class Order { Kategori, NamaBarang, KodeBarang };

struct Row {
    int idTypeBarang = 0;
    int idSatuan = 0;
    QString kategori, kodeBarang, namaBarang, merk, satuan;
    // As listed, in the server's text ("1500.00"): parsed only where a
    // save compares them, so a long list reads fast.
    std::array<QString, FigureCount> figures{};
};

struct Listing {
    QList<Row> rows;
    QString error; // empty when read
};

// The list statement: items whose name or code starts with :katakunci,
// of the category :idkategori when `byCategory`, in `order`. Its columns
// also serve the printed list (mybrg, subtotal).
QString listSql(bool byCategory, Order order);
// Reads the list; `filter` is matched at the start of name or code (its
// "%" and "_" stay wildcards, as typed), `category` nullopt for all.
Listing read(const QSqlDatabase &db, const QString &filter, std::optional<int> category, Order order);

// The grid's text of a listed figure (the server's text): FormatUang for
// money, FormatAngka for the others.
QString cellText(Figure figure, const QString &dbText);

struct Result {
    bool ok = false;
    QString error;
    int written = 0;  // rows written
    int adjusted = 0; // kind-11 rows
};

// Saves the listed rows in one transaction. `cells[i]` holds the eight cell
// texts of rows[i]. Every cell is parsed first (an empty cell is 0, except
// "Stok", which must be a number); a row is read with FOR UPDATE and
// written only when a cell differs from its listed value, and then only the
// differing figures: prices changed elsewhere since the listing stay. A
// changed stock is set through SesuaikanStok against the stock stored now,
// one kind-11 row dated now. Nothing is written on any error.
Result save(const QSqlDatabase &db, const QList<Row> &rows, const QList<std::array<QString, FigureCount>> &cells);

// Multiplies the purchase prices of the listed rows by `fb` and the selling
// prices by `fj`, each rounded to two places by the server, in one
// transaction.
Result setAll(const QSqlDatabase &db, const QList<Row> &rows, const Decimal &fb, const Decimal &fj);

} // namespace PriceTable
