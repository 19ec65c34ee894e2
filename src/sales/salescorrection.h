#pragma once

#include "salesnote.h"
#include "salesstore.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Reading back, rewriting and deleting a saved sales note (the correction
// and return windows call these; the benchmarks time the same code). The
// rewrite is the correction shared with purchases (NoteCorrection).
namespace SalesCorrection {

enum class SoldOrder {
    ByName,  // "Urut Kategori"
    ByEntry, // by line key (any other setting)
};

// The note as stored (flag "1": a tax note) with its lines, item code,
// name and unit name: the sold lines in `order`, the FlagBonus "1" lines
// by item name. A line whose item or unit has gone is still carried.
// nullopt with *error empty when the note is not there, or with the
// server's text.
std::optional<SalesNote> load(const QSqlDatabase &db, const QString &idPenjualan, SoldOrder order, QString *error);

// Writes `note` again under `idPenjualan`, in one transaction: the stored
// header is deleted (its trigger deletes the lines, reversing them as kinds
// 7 and 9 dated now, and the daily report rows; payments, returns and the
// invoice row stay), then header and lines go in as SalesStore::save()
// writes them (kinds 2 and 4 dated by the note) and, for a tax note, its
// invoice row. The server sets a credit note's Sisa net of the payments
// already recorded and refuses a correction that would leave it below 0.
// A note deleted on another workstation meanwhile is refused (noteGone)
// and never written again.
SalesStore::Result correct(const QSqlDatabase &db, const QString &idPenjualan, const SalesNote &note,
                           const std::optional<SalesStore::Invoice> &invoice = std::nullopt);
// Deletes the note with its invoice row (HapusNotaJual): refused with the
// server's reason while payments or returns refer to it, or when it is gone.
SalesStore::Result remove(const QSqlDatabase &db, const QString &idPenjualan);
// The message for a note no longer there.
QString noteGone(const QString &idPenjualan);

} // namespace SalesCorrection
