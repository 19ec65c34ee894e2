#include "datareset.h"

#include "auditkind.h"
#include "itemwriter.h"
#include "maintenanceaccess.h"
#include "messages.h"
#include "purchasedeletion.h"
#include "salesdeletion.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockcarddeletion.h"

#include <QSqlError>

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

namespace {

struct Deleted {
    bool ok = false;
    QString error;
};

// One try of the deletions in one transaction (inOneTransaction may run it
// again), under one summary audit row naming `what`.
Deleted deleteConfirmed(const QSqlDatabase &db, const QList<const DataResetStep *> &confirmed, const QString &what)
{
    return inOneTransaction<Deleted>(db, [&] {
        Deleted r;
        const AuditSummary audit(db, QStringLiteral("RESET DATA"), what);
        if (!audit.ok()) {
            r.error = audit.error();
            return r;
        }
        for (const DataResetStep *step : confirmed) {
            if (!step->run(db, &r.error))
                return r; // the transaction rolls back, the summary row with it
        }
        r.ok = true;
        return r;
    });
}

} // namespace

DataResetResult runDataReset(const QSqlDatabase &db, Messages &messages, QWidget *parent)
{
    QList<const DataResetStep *> confirmed;
    QStringList removed;
    for (const DataResetStep &step : dataResetSteps()) {
        if (messages.askYesNo(step.question)) {
            confirmed << &step;
            removed << step.removed;
        }
    }
    const QString what = removed.join(QStringLiteral(", "));
    DataResetResult result;
    if (confirmed.isEmpty()) {
        result.summary = QStringLiteral("Tidak ada data yang dihapus.");
        return result;
    }
    const ConnectionSettings everyday = Session::connectionSettings();
    const std::optional<ConnectionSettings> maintenance =
        askMaintenanceAccess(everyday, QStringLiteral("Reset data"), parent);
    if (!maintenance) {
        result.cancelled = true;
        return result;
    }
    Deleted deleted;
    if (everyday.maintenanceUser.isEmpty()) {
        deleted = deleteConfirmed(db, confirmed, what);
    } else {
        const QString name = QStringLiteral("ResetData");
        QSqlError error;
        if (openOwnConnection(name, *maintenance, true, &error))
            deleted = deleteConfirmed(QSqlDatabase::database(name, false), confirmed, what);
        else
            deleted.error = error.text();
        QSqlDatabase::removeDatabase(name);
    }
    if (!deleted.ok) {
        result.error = QStringLiteral("Data tidak dihapus, terdapat kesalahan!!! ") + deleted.error;
        return result;
    }
    result.summary = QStringLiteral("Data telah dihapus: %1.").arg(what);
    return result;
}
