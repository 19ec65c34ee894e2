#pragma once

#include "rangedeletion.h"

#include <QSqlDatabase>
#include <QString>

// The maintenance deletions of purchase notes, within the caller's
// transaction; the headers' delete triggers take the lines and the daily
// report rows along, and reverse the regular lines' stock unless
// @TanpaGerakStok is set.
namespace PurchaseStore {

// The purchase notes dated in the range with their returns, payment lines
// and the payments left without lines. With `takeBackReturned` the
// returned-goods lines' own movements are taken back as F8 takes them back
// (BatalkanBarangKembaliHapus). Each unit a deleted regular line named gets
// its purchase price again from the lines left, once, after all headers
// are gone. The notes removed, or -1 with steps.error().
qint64 deleteRange(RangeDeletion &steps, bool takeBackReturned);

// Every purchase note (the data reset); false with the server's text in
// *error.
bool deleteAll(const QSqlDatabase &db, QString *error);

} // namespace PurchaseStore
