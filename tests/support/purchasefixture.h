#pragma once

#include "purchasenote.h"

#include <QDate>
#include <QString>
#include <QVector>

// Purchase notes as the tests build and save them through the store.
namespace PurchaseFixture {

// A line of `qty` at `price` with its discounts in percent and rupiah, the
// numbers written as a user types them ("1.234,5").
PurchaseLine line(int item, int unit, const char *price, const char *qty, const char *percent = "0",
                  const char *amount = "0");

// A cash note of user "1" from `supplier`, its totals computed.
PurchaseNote note(const QDate &date, const QString &noBukti, QVector<PurchaseLine> lines,
                  QVector<PurchaseLine> returned = {}, const QString &supplier = QStringLiteral("00001"));

// The id the store gave the saved note; empty, with the store's text as a
// warning, when it refused.
QString saved(const PurchaseNote &note);

} // namespace PurchaseFixture
