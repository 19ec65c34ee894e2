#pragma once

#include "rangedeletion.h"

#include <QSqlDatabase>
#include <QString>

// The maintenance deletions of sales notes, within the caller's
// transaction.
namespace SalesStore {

// The sales notes dated in the range with their lines, daily report rows,
// returns, tax invoice rows, payment lines and the payments left without
// lines: the notes removed, or -1 with steps.error(). With
// `linesByTriggers` the headers' delete triggers take the lines and report
// rows along note by note, and reverse the stock unless @TanpaGerakStok is
// set (a reversal is written line by line in that order); without it the
// caller has set @TanpaGerakStok and the lines and report rows go one
// statement each, which leaves the same rows far sooner.
qint64 deleteRange(RangeDeletion &steps, bool linesByTriggers);

// Every sales note (the data reset); false with the server's text in *error.
bool deleteAll(const QSqlDatabase &db, QString *error);

} // namespace SalesStore
