#pragma once

#include "splitnote.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Split notes on the server: HPecahStok (one row per note, keyed by the
// number BuatNotaPecahStok gives; the server stamps its date and time) and
// DPecahStok (one row per line). The server moves the stock of both units
// when lines are written or deleted (kind 5 "Pecah Stok", reversed as kind
// 10 "Edit Pecah Stok"); the program never moves it itself. The windows,
// the tests and the benchmarks call the same functions.
namespace SplitStore {

struct Result {
    bool ok = false;
    QString idPecahStok;   // the note's system number
    QString error;         // the text to show when not ok
};

// A new note in one transaction: BuatNotaPecahStok, the header (number and
// three zeros), then the lines in order. On any error nothing remains and
// the counter gives its number back. An empty note, or a line whose
// quantity is not a whole number above 0, is refused before anything is
// written.
Result save(const QSqlDatabase &db, const SplitNote &note);

// A saved note's lines replaced by `note`'s in one transaction: its old
// lines are deleted (their stock reversed) and the new ones inserted under
// the same number; the header, and so the note's date and time, stays. On
// any error the note stays as it was.
Result rewrite(const QSqlDatabase &db, const QString &idPecahStok, const SplitNote &note);

// Deletes a note in one transaction; the header's trigger deletes its
// lines, which reverses their stock. On error nothing changes.
Result remove(const QSqlDatabase &db, const QString &idPecahStok);

// The lines of a saved note as the list window shows them (ordered by the
// item's name), every line even when its item or unit has gone since, so
// that a rewrite never drops a line silently. nullopt on error (*error).
std::optional<SplitNote> load(const QSqlDatabase &db, const QString &idPecahStok, QString *error = nullptr);

// The lines within the caller's transaction (after the header exists).
Result writeLines(const QSqlDatabase &db, const QString &idPecahStok, const SplitNote &note);

} // namespace SplitStore

// The statements the split windows read. No widgets.
namespace SplitQueries {

// The items whose KodeBarang equals :KodeBarang and that have more than one
// unit (only those can be split): IDTypeBarang, KodeBarang, TypeBarang,
// Kategori; oldest key first.
QString splittableByCodeSql();
// One item by :IDTypeBarang with the same columns (whatever its units).
QString itemSql();
// The notes of the day :Tanggal: IDPecahStok, Jam; ordered by Jam.
QString notesOfDaySql();
// The lines of the note :NoNota with names (VTPecah's fields: IDTypeBarang,
// KategoriBarang, TypeBarang, NamaBarang, IDSatuan, Satuan, Jumlah,
// IDSatuanPecah, SatuanPecah, JumlahPecah), ordered by NamaBarang.
QString linesOfNoteSql();

// The item with this key, nullopt when there is none or on error (then
// *failed is set and *error holds the text).
std::optional<SplitItem> item(const QSqlDatabase &db, int idTypeBarang, bool *failed = nullptr, QString *error = nullptr);

} // namespace SplitQueries
