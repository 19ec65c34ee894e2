/*
 * Builds sales lines from numbers typed as a user would type them, puts them in a note with fixed
 * user, customer and shipping count, and saves notes through SalesStore on the session's
 * connection.
 */
#include "salesfixture.h"

#include "session.h"
#include "testvalues.h"

namespace SalesFixture {

SalesLine line(int item, int unit, const char *price, const char *qty, const char *percent, const char *amount)
{
    return noteLine<SalesLine>(item, unit, price, qty, percent, amount);
}

SalesNote note(const QDateTime &when, const QString &noBukti, QVector<SalesLine> lines, QVector<SalesLine> returned,
               const QString &customer)
{
    SalesNote n;
    n.idUser = QStringLiteral("1");
    n.idCustomer = customer;
    n.tanggal = when;
    n.noBuktiToko = noBukti;
    n.kaliExpedisi = 1;
    n.lines = std::move(lines);
    n.returned = std::move(returned);
    // The totals are computed only after lines, returned lines and kaliExpedisi are set.
    n.recompute();
    return n;
}

QString saved(const SalesNote &note, const std::optional<SalesStore::Invoice> &invoice)
{
    // The optional invoice is passed to the store as given; without one the note is saved without
    // it.
    const SalesStore::Result r = SalesStore::save(Session::db(), note, invoice);
    if (!r.ok)
        qWarning("%s", qPrintable(r.error));
    return r.ok ? r.idPenjualan : QString();
}

} // namespace SalesFixture
