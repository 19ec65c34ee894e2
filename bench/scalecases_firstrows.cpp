// The first rows of the long lists that are read by items from an index,
// against the whole statement the list read before:
//
// - the agents' holdings (411,308 at scale), all agents and the agent
//   holding the most: the boundary of the first 100 items and the holdings
//   up to it, against the prints' whole statement of the same rows;
// - the price extremes of the last full month, sales and purchases (every
//   one of the 150,000 units): the boundary of the first 200 names and the
//   units up to it, against the whole list as the print reads it.
// Nothing is written.

#include "agentholdings.h"
#include "pricereports.h"
#include "scalebench.h"
#include "session.h"

#include <QSqlQuery>

namespace {

using namespace AgentHoldings;

int firstHoldings(const AgentChoice &choice, QString *error)
{
    const std::optional<ItemBoundary> bound = itemBoundary(Session::db(), 100, error);
    if (!error->isEmpty())
        return -1;
    QVariantHash params = AgentHoldings::params(choice);
    if (bound) {
        params.insert(QStringLiteral("idkategori"), bound->idKategori);
        params.insert(QStringLiteral("typebarang"), bound->typeBarang);
    }
    return readAll(holdingsListSql(choice, bound.has_value()), params, error);
}

int firstPrices(TradeSide side, const ReportPeriod &period, QString *error)
{
    const std::optional<QString> bound = PriceReports::nameBoundary(Session::db(), 200, error);
    if (!error->isEmpty())
        return -1;
    return readReport(PriceReports::list(side, period, bound), error);
}

const ScaleCases cases(QStringLiteral("firstrows"), [](Bench &bench, const ScalePeriods &periods) {
    const QString busiest =
        scalar(QStringLiteral("SELECT IDAgen FROM DSatuanAgen GROUP BY IDAgen ORDER BY COUNT(*) DESC LIMIT 1")).toString();
    const struct {
        QString name;
        AgentChoice choice;
    } holdings[] = {{QStringLiteral("titipan agen: first 100 items, all agents"), {true, {}}},
                    {QStringLiteral("titipan agen: first 100 items, agent ") + busiest, {false, busiest}}};
    for (const auto &h : holdings) {
        if (!bench.wanted(h.name))
            continue;
        const AgentChoice choice = h.choice;
        bench.pair(h.name, [choice](QString *e) { return firstHoldings(choice, e); },
                   [choice](QString *e) {
                       return readAll(holdingsSql(choice, HoldingOrder::ByCategory), AgentHoldings::params(choice), e);
                   },
                   3);
    }

    const ReportPeriod month{periods.monthFrom, periods.monthTo};
    for (const TradeSide side : {TradeSide::Sales, TradeSide::Purchases}) {
        const QString name = side == TradeSide::Sales ? QStringLiteral("harga ter penjualan: first 200 names, a month")
                                                      : QStringLiteral("harga ter pembelian: first 200 names, a month");
        if (!bench.wanted(name))
            continue;
        bench.pair(name, [side, month](QString *e) { return firstPrices(side, month, e); },
                   [side, month](QString *e) { return readReport(PriceReports::list(side, month), e); }, 5);
    }
});

} // namespace
