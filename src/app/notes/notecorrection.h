#pragma once

#include "notemath.h"
#include "noteside.h"
#include "sqlstatement.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// Correcting a saved sales or purchase note: it is written anew under the
// same number in one transaction, so payments, returns and tax invoices
// that name the number stay with it. Each side's correction (sales:
// SalesCorrection, purchases: PurchaseCorrection) states what is its own.
namespace NoteCorrection {

// Deletes the stored header within the caller's transaction; its BEFORE
// DELETE trigger deletes the lines, which reverse their stock dated now,
// and never touches payments, returns or invoice rows. False with the
// side's gone message when no header was there.
bool deleteHeader(const QSqlDatabase &db, const NoteSide &side, const QString &id, QString *error);
// The same for a correction: the header's trigger writes its audit row as
// KOREKSI (@AuditJenis, cleared again whatever happens), not HAPUS.
bool deleteHeaderToRewrite(const QSqlDatabase &db, const NoteSide &side, const QString &id, QString *error);

// One transaction: `takeBack` undoes what the program itself wrote for the
// stored note (nothing on the sales side: pass {}), the header is deleted
// (deleteHeader) and `write` puts header and lines in again under `id`.
// A note deleted elsewhere meanwhile is refused and never written again;
// on any error nothing remains changed. Result is the side's store result
// (ok, error).
template <typename Result>
Result rewrite(const QSqlDatabase &db, const NoteSide &side, const QString &id,
               const std::function<bool(QString *error)> &takeBack, const std::function<Result()> &write)
{
    return inOneTransaction<Result>(db, [&] {
        QString error;
        if ((takeBack && !takeBack(&error)) || !deleteHeaderToRewrite(db, side, id, &error)) {
            Result failed;
            failed.error = error;
            return failed;
        }
        return write();
    });
}

// A stored line as the correction and return windows show it: the line's
// figures (tax where the side's lines have it) with the item's code and
// name and the unit's name ('' for an item or unit that is gone).
struct StoredLine {
    NoteLineValue value;
    bool flagBonus = false; // FlagBonus '1': goods taken back or sent back
};
enum class Lines { All, Regular, FlagBonus };
// The lines of note `id`, those `which` names, in `order` (SQL over `d`,
// the lines, and `b`, the item: "b.TypeBarang"). nullopt with *error on a
// server error.
std::optional<QVector<StoredLine>> readLines(const QSqlDatabase &db, const NoteSide &side, const QString &id,
                                             Lines which, const QString &order, QString *error);

} // namespace NoteCorrection
