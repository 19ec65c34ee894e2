#pragma once

#include "decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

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

// The window reads a long list in two steps: first only the keys of every
// listed unit in the list's order (small, so 150,000 units come at once),
// then the names and figures of the rows the grid shows, a page at a time.
struct Key {
    int idTypeBarang = 0;
    int idSatuan = 0;
};

struct KeyListing {
    std::vector<Key> keys;
    QString error; // empty when read
};

// The keys of what read() lists, in the same order (units of equal names
// by their keys).
KeyListing readKeys(const QSqlDatabase &db, const QString &filter, std::optional<int> category, Order order);

// One listed unit's names and figures, the figures as hundredths (every
// figure column holds two decimals at most).
struct Unit {
    QString kategori, kodeBarang, namaBarang, merk, satuan;
    std::array<qint64, FigureCount> hundredths{};
    bool found = false; // false: the unit was deleted since its key was read
};

// At most this many keys go into one page statement: the server reads a
// short key list by the primary key, a long one by a scan.
constexpr int kMaxPage = 500;

// The units of `count` keys from `keys`, in their order (`units` gets
// `count` entries, a deleted unit not `found`): by statements of kMaxPage
// keys, or for many keys by one reading of every unit; false with *error
// when a statement fails.
bool readUnits(const QSqlDatabase &db, const Key *keys, int count, QList<Unit> *units, QString *error);

// A figure held in hundredths as the server writes it ("-1234.50").
QString dbText(qint64 hundredths);
// The server's text of a figure in hundredths ("12.5" -> 1250); nullopt for
// a text with more than two decimals or not a number.
std::optional<qint64> hundredthsOf(const QString &dbText);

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
// As above for some rows of a longer list: `numbers[i]` is the grid's row
// number of rows[i] (from 1), which the messages name. The rows not given
// are unchanged and need neither parsing nor writing.
Result save(const QSqlDatabase &db, const QList<Row> &rows, const QList<std::array<QString, FigureCount>> &cells,
            const QList<int> &numbers);

// Multiplies the purchase prices of the listed rows by `fb` and the selling
// prices by `fj`, each rounded to two places by the server, in one
// transaction.
Result setAll(const QSqlDatabase &db, const QList<Row> &rows, const Decimal &fb, const Decimal &fj);
Result setAll(const QSqlDatabase &db, const std::vector<Key> &keys, const Decimal &fb, const Decimal &fj);

} // namespace PriceTable
