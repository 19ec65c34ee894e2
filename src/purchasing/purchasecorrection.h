#pragma once

#include "purchasenote.h"
#include "purchasestore.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Rewriting and deleting a saved purchase note (the correction window calls
// these; the benchmark times the same code). Both run in one transaction
// that first locks the stored header, so they work on the note as stored
// then, not as a window loaded it earlier: a note changed elsewhere since
// is undone from its stored lines, and a note deleted elsewhere is refused
// ("tidak ditemukan") and never written again. On any error nothing
// remains changed. The rewrite is the correction shared with sales
// (NoteCorrection); what is the purchases' own is the returned goods.
namespace PurchaseCorrection {

// The stored note as the correction window shows it: header, regular and
// returned-goods lines (each ordered by item name, with code, name and
// unit name). nullopt when it is not there or cannot be read (*error).
std::optional<PurchaseNote> load(const QSqlDatabase &db, const QString &idPembelian, QString *error);

// Every line of the stored note, regular and returned goods alike, ordered
// by item name (the return window's list).
struct StoredNoteLine {
    PurchaseLine line;
    bool returned = false; // FlagBonus '1'
};
std::optional<QVector<StoredNoteLine>> loadLines(const QSqlDatabase &db, const QString &idPembelian, QString *error);

// Writes `note` again under `idPembelian`, in this order: the stored
// returned-goods lines' effects are taken back (kind 6 "Edit Beli" dated
// now), the header is deleted (the server deletes its lines, reversing
// their stock with kind 6, and the daily report rows; payments and returns
// stay), then the header and lines go in as a new save writes them (kind 1
// dated by the note, GetHargaBeli, the new returned-goods effects). The
// server sets Sisa net of the payments already recorded and refuses a
// correction that would take it below 0.
PurchaseStore::Result correct(const QSqlDatabase &db, const QString &idPembelian, const PurchaseNote &note);

// Deletes the note: refused (with the server's reason) while payments or
// returns refer to it; otherwise the stored returned-goods effects are
// taken back, the header deleted (lines and stock as above) and the
// purchase price of each regular line's unit recomputed (GetHargaBeli).
PurchaseStore::Result remove(const QSqlDatabase &db, const QString &idPembelian);

} // namespace PurchaseCorrection
