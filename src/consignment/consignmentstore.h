#pragma once

#include "consignmentkind.h"
#include "consignmentnote.h"

#include <QSqlDatabase>
#include <QString>

// Writes consignment notes of every kind. The windows build a
// ConsignmentNote and call save(); corrections call replace() and remove();
// tests and benchmarks call the same code. The server moves the shop's
// stock, writes the card rows and keeps the agents' holdings (server.sql);
// nothing here writes them.
namespace ConsignmentStore {

struct Result {
    bool ok = false;
    QString id;     // the note's system number
    QString error;  // the server's text when not ok
    bool found = true; // remove(): whether the note was there
};

// Saves `note` in one transaction: the kind's number function, the header
// by position (Total and DiskonPersen 0, DiskonRp and GrandTotal =
// total - DiskonRp where the kind has them), then one line per entry in
// list order with Subtotal = HargaSat x Qty. On any error nothing remains
// and the next save asks for a number again.
Result save(const QSqlDatabase &db, const ConsignmentKind &kind, const ConsignmentNote &note);

// The same rows within the caller's transaction.
Result write(const QSqlDatabase &db, const ConsignmentKind &kind, const ConsignmentNote &note);

// One transaction: deletes the note `oldId` (its lines go with it, their
// effects reversed) and writes `note` under a new number. A note `oldId`
// that is no longer there fails the whole replacement (nothing written).
Result replace(const QSqlDatabase &db, const ConsignmentKind &kind, const QString &oldId, const ConsignmentNote &note);

// One transaction: deletes the note `id` with its lines. A note that does
// not exist is not an error.
Result remove(const QSqlDatabase &db, const ConsignmentKind &kind, const QString &id);

} // namespace ConsignmentStore
