#pragma once

#include "rangedeletion.h"

#include <QSqlDatabase>
#include <QString>

// The maintenance deletions of sales notes, within the caller's
// transaction; the headers' delete triggers take the lines and the daily
// report rows along, and reverse the stock unless @TanpaGerakStok is set.
namespace SalesStore {

// The sales notes dated in the range with their returns, tax invoice rows,
// payment lines and the payments left without lines: the notes removed,
// or -1 with steps.error().
qint64 deleteRange(RangeDeletion &steps);

// Every sales note (the data reset); false with the server's text in *error.
bool deleteAll(const QSqlDatabase &db, QString *error);

} // namespace SalesStore
