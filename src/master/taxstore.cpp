/*
 * Writes the global tax rate through MasterStore; the update has no where clause, so it sets every
 * MasterTax row.
 */
#include "taxstore.h"

namespace TaxStore {

MasterStore::Result setRate(const QSqlDatabase &db, const Decimal &taxGlobal)
{
    return MasterStore::run(db, QStringLiteral("Update MasterTax Set TaxGlobal=:TaxGlobal"),
                            {{QStringLiteral("TaxGlobal"), taxGlobal.toDb()}});
}

} // namespace TaxStore
