#pragma once

#include "salesnote.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// A saved sales note read back as the correction and return windows show
// it: the header as stored (flag "1": a tax note) and its lines with item
// code, name and unit name.
namespace StoredSalesNote {

enum class SoldOrder {
    ByName,  // "Urut Kategori"
    ByEntry, // by line key (any other setting)
};

// nullopt with *error empty when the note is not there, or with the
// server's text. The sold lines in `order`, the FlagBonus "1" lines by
// item name. A line whose item or unit has gone is still carried.
std::optional<SalesNote> load(const QSqlDatabase &db, const QString &idPenjualan, SoldOrder order, QString *error);

} // namespace StoredSalesNote
