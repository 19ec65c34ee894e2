/*
 * Deletes KartuStok rows in two ways. One takes the half-open date range that RangeDeletion binds
 * as t1 and t2; the other deletes every row through execSql.
 */
#include "stockcarddeletion.h"

#include "sqlstatement.h"

namespace StockCardDeletion {

qint64 deleteRange(RangeDeletion &steps)
{
    return steps.remove(QStringLiteral("Menghapus kartu stok"),
                        QStringLiteral("DELETE FROM KartuStok WHERE Tanggal >= :t1 AND Tanggal < :t2"));
}

bool deleteAll(const QSqlDatabase &db, QString *error)
{
    return execSql(db, QStringLiteral("delete from kartustok"), {}, error);
}

} // namespace StockCardDeletion
