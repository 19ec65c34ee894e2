/*
 * Builds purchase lines from numbers typed as a user would type them, puts them in a note with
 * fixed user and supplier, and saves notes through PurchaseStore on the session's connection.
 */
#include "purchasefixture.h"

#include "purchasestore.h"
#include "session.h"
#include "testvalues.h"

namespace PurchaseFixture {

PurchaseLine line(int item, int unit, const char *price, const char *qty, const char *percent, const char *amount)
{
    return noteLine<PurchaseLine>(item, unit, price, qty, percent, amount);
}

PurchaseNote note(const QDate &date, const QString &noBukti, QVector<PurchaseLine> lines,
                  QVector<PurchaseLine> returned, const QString &supplier)
{
    PurchaseNote n;
    n.idUser = QStringLiteral("1");
    n.idSupplier = supplier;
    n.tanggal = date;
    n.noBuktiToko = noBukti;
    n.lines = std::move(lines);
    n.returned = std::move(returned);
    // The totals are computed only once lines and returned lines are both set.
    n.recompute();
    return n;
}

QString saved(const PurchaseNote &note)
{
    const PurchaseStore::Result r = PurchaseStore::save(Session::db(), note);
    // A refusal is logged as a warning, and the caller gets an empty id.
    if (!r.ok)
        qWarning("%s", qPrintable(r.error));
    return r.ok ? r.idPembelian : QString();
}

} // namespace PurchaseFixture
