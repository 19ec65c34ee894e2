/*
 * Removes sales notes for maintenance, and each statement runs through the caller's steps or
 * connection.
 */
#include "salesdeletion.h"

#include "receivables.h"
#include "salestables.h"
#include "sqlstatement.h"

namespace SalesStore {

qint64 deleteRange(RangeDeletion &steps, bool linesByTriggers)
{
    const TradeTables &t = salesTables();
    const PaymentSide &p = receivablesSide();
    const QString noun = QStringLiteral("nota penjualan");
    // The notes in the range are listed first, then their dependents are removed, including the
    // receivables payment lines and their headers. The notes themselves go last. The first step
    // that fails returns -1.
    if (!TradeRangeDeletion::listNotes(steps, t.header.name, t.key, noun)
        || !TradeRangeDeletion::removeDependents(steps, t, {p.lineTable, p.paymentKey, p.headerTable}))
        return -1;
    if (linesByTriggers)
        return TradeRangeDeletion::removeNotes(steps, t.header.name, t.key, noun);
    return TradeRangeDeletion::removeNotesWithLines(steps, t, noun);
}

bool deleteAll(const QSqlDatabase &db, QString *error)
{
    return execSql(db, QStringLiteral("DELETE FROM %1").arg(salesTables().header.name), {}, error);
}

} // namespace SalesStore
