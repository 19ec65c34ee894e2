#pragma once

#include <QSqlRecord>
#include <QString>

#include <optional>

// An item found by the code a user typed or scanned, as every transaction
// window looks it up. No widgets except the twin chooser: a code that two
// or more items share is settled by the user in TFormPilihBarangKembar.
namespace ItemLookup {

// The item's columns a transaction window needs.
struct Item {
    int idTypeBarang = 0;
    QString kodeBarang;
    QString typeBarang;
    QString kenaPajak; // "1" taxable, "0" not
    int idKategori = 0;
    QString merk;
    QString kodeSupplier;

    static Item fromRecord(const QSqlRecord &row);
};

// Found (item set), not found (neither set), or failed: the statement did
// not run and `error` holds the text to show. A failure is never reported
// as "not found".
struct Result {
    std::optional<Item> item;
    bool failed = false;
    QString error;

    bool found() const { return item.has_value(); }
    static Result failure(const QString &error) { return {std::nullopt, true, error}; }
};

// Every item whose KodeBarang equals :KodeBarang (the server's comparison:
// letter case and trailing blanks ignored), oldest key first.
QString byCodeSql();

// Looks `code` up exactly as given (an empty code finds the items without a
// code; callers that do not want that skip the lookup). No row: not found.
// One row: that item. Two or more: the shared chooser is shown modally;
// its Cancel is "not found". Nothing is shown on a failure.
Result findByCode(const QString &code);

} // namespace ItemLookup
