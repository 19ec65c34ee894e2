#pragma once

#include "salesnote.h"
#include "salesstore.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

// Sales notes as the tests build and save them through the store.
namespace SalesFixture {

// A line of `qty` at `price` with its discounts in percent and rupiah, the
// numbers written as a user types them ("1.234,5").
SalesLine line(int item, int unit, const char *price, const char *qty, const char *percent = "0",
               const char *amount = "0");

// A cash note of user "1" for `customer`, dated `when`, one shipping unit,
// its totals computed.
SalesNote note(const QDateTime &when, const QString &noBukti, QVector<SalesLine> lines,
               QVector<SalesLine> returned = {}, const QString &customer = QStringLiteral("00001"));

// The id the store gave the saved note; empty, with the store's text as a
// warning, when it refused.
QString saved(const SalesNote &note, const std::optional<SalesStore::Invoice> &invoice = std::nullopt);

} // namespace SalesFixture
