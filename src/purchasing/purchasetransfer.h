#pragma once

#include "purchasenote.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The purchase window's "Export": one purchase note as a purchase transfer
// file (".etb", layout and codec in PurchaseFile, src/app/transfer). The
// line's category and the unit's current retail price are read here;
// returned-goods lines are not exported.
namespace PurchaseTransfer {

// What a line needs of its item and unit that the note does not hold.
struct UnitFacts {
    int idKategori = 0;
    Decimal harga;             // DSatuan.Harga, retail price in rupiah
};
using UnitKey = std::pair<int, int>; // IDTypeBarang, IDSatuan
using Facts = QHash<UnitKey, UnitFacts>;

// The export's checks in order: "No Bukti Kosong", "Kode Supplier Kosong"
// (no supplier code, or no supplier name shown), "Detail Kosong" (no regular
// line). An empty text when the note may be exported.
QString exportProblem(const PurchaseNote &note, const QString &namaSupplier);

// Reads the category and current retail price of every regular line's item
// and unit. A pair without a row is simply absent (lines() names it);
// nullopt with the server's text in *error when a statement fails.
std::optional<Facts> readFacts(const QSqlDatabase &db, const PurchaseNote &note, QString *error = nullptr);

// The file's lines. Nullopt with the reason in *error when a regular line's
// item and unit are missing from `facts` (deleted since the line was
// entered): a file without the category or the price would create or price
// the item wrongly at the receiving end.
std::optional<QStringList> lines(const PurchaseNote &note, const Facts &facts, QString *error = nullptr);

// `exportpembelian` below the program folder.
QString folder(const QString &programFolder);
// Nama + "-etb-" + yyyyMMdd + ".etb". Characters a file name cannot hold
// (path separators, ":*?\"<>|", control characters) become "_", so the
// business name never leads the file out of the folder.
QString fileName(const QString &nama, const QDate &date);
QString filePath(const QString &programFolder, const QString &nama, const QDate &date);

// Asked before an existing file of the day is replaced.
QString overwriteQuestion();
// Shown after writing: "Export Pembelian sebagai file di:  " + the full
// path + "  ".
QString doneMessage(const QString &path);

// The whole export as the window's "Export" runs it, without the messages:
// the checks, the business name, the server's date, the facts, then the
// file, asking `confirmOverwrite(overwriteQuestion())` only when the file of
// the day exists (No writes nothing).
struct Outcome {
    enum class Kind {
        Refused,   // a check failed: `message` is its text (a plain message)
        Cancelled, // the user kept the existing file: nothing to show
        Failed,    // nothing written: `message` is the reason (an error)
        Written,   // `message` is doneMessage(path)
    };
    Kind kind = Kind::Failed;
    QString message;
    QString path;
};
Outcome exportNote(const QSqlDatabase &db, const QString &programFolder, const PurchaseNote &note,
                   const QString &namaSupplier, const std::function<bool(const QString &question)> &confirmOverwrite);

} // namespace PurchaseTransfer
