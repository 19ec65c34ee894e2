#pragma once

#include "rangedeletion.h"

#include <QSqlDatabase>
#include <QString>

// The removal of stock card rows (KartuStok) by the maintenance deletions,
// within the caller's transaction.
namespace StockCardDeletion {

// The card rows dated in the range ("Menghapus kartu stok"): the rows
// removed, or -1 with steps.error().
qint64 deleteRange(RangeDeletion &steps);

// Every card row (the data reset, before the items go); false with the
// server's text in *error.
bool deleteAll(const QSqlDatabase &db, QString *error);

} // namespace StockCardDeletion
