#include "transactiondeletion.h"

#include "consignmentdeletion.h"
#include "purchasedeletion.h"
#include "rangedeletion.h"
#include "salesdeletion.h"
#include "sqlstatement.h"
#include "stockcarddeletion.h"

namespace TransactionDeletion {

namespace {

// The scratch tables of a deletion live in the session; they are dropped
// before and after, so a failed run leaves none behind.
void dropScratch(const QSqlDatabase &db)
{
    execSql(db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusNota"));
    execSql(db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusBayar"));
    execSql(db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HargaBeliUlang"));
}

// The notes of `kind` in the range, deleted by their own subsystem.
qint64 deleteKind(RangeDeletion &steps, Kind kind, StockOption option)
{
    switch (kind) {
    case Kind::Pembelian:
        return PurchaseStore::deleteRange(steps, option == StockOption::SesuaiTransaksi);
    case Kind::Penjualan:
        // With the stock left alone no line trigger has work of its own:
        // the lines and report rows go one statement each.
        return SalesStore::deleteRange(steps, option == StockOption::SesuaiTransaksi);
    case Kind::Titipan:
        break;
    }
    return ConsignmentStore::deleteRange(steps);
}

Result deleteIn(const QSqlDatabase &db, Kind kind, const Range &range, StockOption option, bool withCard,
                const Progress &progress)
{
    Result result;
    RangeDeletion steps(db, range.from, range.to, progress);
    auto fail = [&]() {
        result.error = steps.error();
        return result;
    };
    // The range's card rows go first: the rows this deletion writes (the
    // triggers' reversals, the kind-11 rows) are dated now and stay.
    if (withCard && (result.cardRows = StockCardDeletion::deleteRange(steps)) < 0)
        return fail();
    if ((result.notes = deleteKind(steps, kind, option)) < 0)
        return fail();
    if (option == StockOption::Dinolkan && steps.run(QStringLiteral("Menolkan stok"), QStringLiteral("CALL NolkanSemuaStok()")) < 0)
        return fail();
    result.ok = true;
    return result;
}

} // namespace

Result deleteNotes(const QSqlDatabase &db, Kind kind, const Range &range, StockOption option, bool withCard,
                   const Progress &progress)
{
    if (range.isEmpty())
        return Result{.ok = true, .error = {}, .notes = 0, .cardRows = 0};
    return inOneTransaction<Result>(db, [&]() {
        const SessionSwitch stockSwitch(db, QStringLiteral("TanpaGerakStok"), option != StockOption::SesuaiTransaksi);
        if (!stockSwitch.ok())
            return Result{.ok = false, .error = stockSwitch.error(), .notes = 0, .cardRows = 0};
        dropScratch(db);
        Result result = deleteIn(db, kind, range, option, withCard, progress);
        dropScratch(db);
        return result;
    });
}

Result deleteCard(const QSqlDatabase &db, const Range &range, const Progress &progress)
{
    if (range.isEmpty())
        return Result{.ok = true, .error = {}, .notes = 0, .cardRows = 0};
    return inOneTransaction<Result>(db, [&]() {
        Result result;
        RangeDeletion steps(db, range.from, range.to, progress);
        result.cardRows = StockCardDeletion::deleteRange(steps);
        if (result.cardRows < 0) {
            result.error = steps.error();
            return result;
        }
        result.ok = true;
        return result;
    });
}

} // namespace TransactionDeletion
