#include "datareset.h"

#include "itemwriter.h"
#include "messages.h"
#include "purchasedeletion.h"
#include "salesdeletion.h"
#include "sqlstatement.h"
#include "stockcarddeletion.h"

const QList<DataResetStep> &dataResetSteps()
{
    static const QList<DataResetStep> steps = {
        {QStringLiteral("hapus semua transaksi jual?"), SalesStore::deleteAll, QStringLiteral("semua transaksi jual")},
        {QStringLiteral("hapus semua transaksi beli?"), PurchaseStore::deleteAll,
         QStringLiteral("semua transaksi beli")},
        // Each stock that is not 0 goes to 0 by a kind-11 card row, so the
        // card still ends at the stock.
        {QStringLiteral("nol kan semua stok?"),
         [](const QSqlDatabase &db, QString *error) {
             return execSql(db, QStringLiteral("CALL NolkanSemuaStok()"), {}, error);
         },
         QStringLiteral("semua stok")},
        // Every unit goes, and with it every card row: first, since the
        // server keeps an item that a card row, a note or a holding still
        // names (a note left makes the whole reset roll back, with why).
        {QStringLiteral("Hapus semua tipe barang?"),
         [](const QSqlDatabase &db, QString *error) {
             return StockCardDeletion::deleteAll(db, error) && ItemWriter::deleteAll(db, error);
         },
         QStringLiteral("semua tipe barang")},
    };
    return steps;
}

DataResetResult runDataReset(const QSqlDatabase &db, Messages &messages)
{
    QList<const DataResetStep *> confirmed;
    for (const DataResetStep &step : dataResetSteps())
        if (messages.askYesNo(step.question))
            confirmed << &step;
    DataResetResult result;
    if (confirmed.isEmpty()) {
        result.summary = QStringLiteral("Tidak ada data yang dihapus.");
        return result;
    }
    // One try of the deletions (inOneTransaction may run it again).
    struct Deleted {
        bool ok = false;
        QString error;
        QStringList removed;
    };
    const Deleted deleted = inOneTransaction<Deleted>(db, [&] {
        Deleted r;
        for (const DataResetStep *step : std::as_const(confirmed)) {
            if (!step->run(db, &r.error))
                return r; // the transaction rolls back
            r.removed << step->removed;
        }
        r.ok = true;
        return r;
    });
    if (!deleted.ok) {
        result.error = QStringLiteral("Data tidak dihapus, terdapat kesalahan!!! ") + deleted.error;
        return result;
    }
    result.summary = QStringLiteral("Data telah dihapus: %1.").arg(deleted.removed.join(QStringLiteral(", ")));
    return result;
}
