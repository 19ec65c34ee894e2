#pragma once

#include "decimal.h"
#include "masterstore.h"

#include <QSqlDatabase>

// The one row of MasterTax: the tax rate every tax note uses.
namespace TaxStore {

// Sets the rate (percent, below 100: the window checks) in one transaction.
MasterStore::Result setRate(const QSqlDatabase &db, const Decimal &taxGlobal);

} // namespace TaxStore
