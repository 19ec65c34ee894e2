#include "transactiondeletion.h"

#include "auditkind.h"
#include "consignmentdeletion.h"
#include "purchasedeletion.h"
#include "rangedeletion.h"
#include "salesdeletion.h"
#include "sqlstatement.h"
#include "stockcarddeletion.h"

#include <QLocale>

#include <optional>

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

QString dayText(const QDate &day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

QString rangeText(const Range &range)
{
    return QStringLiteral("%1 s/d %2").arg(dayText(range.from), dayText(range.to));
}

// What the deletion's one audit row says: the kind, the range, the stock
// option, the card and how many notes go. The notes are counted under the
// lock the deletion's own listing takes, so the count is the one deleted.
std::optional<QString> summaryText(const QSqlDatabase &db, Kind kind, const Range &range, StockOption option,
                                   bool withCard, QString *error)
{
    static const char *const kinds[] = {"Pembelian", "Penjualan", "Titipan"};
    static const char *const headers[] = {"HPembelian", "HPenjualan", "HTitipan"};
    static const char *const options[] = {"Stok Tetap", "Stok Dinolkan Juga", "Stok Dibiarkan sesuai Transaksi"};
    SqlStatement count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Tanggal >= :t1 AND Tanggal < :t2 FOR UPDATE")
                               .arg(QLatin1String(headers[int(kind)])));
    count.bind({{QStringLiteral("t1"), range.from.startOfDay()}, {QStringLiteral("t2"), range.to.addDays(1).startOfDay()}});
    if (!count.execFirst()) {
        *error = count.errorText();
        return std::nullopt;
    }
    return QStringLiteral("%1 %2, %3%4, %5 nota")
        .arg(QLatin1String(kinds[int(kind)]), rangeText(range), QLatin1String(options[int(option)]),
             withCard ? QStringLiteral(", kartu stok ikut dihapus") : QString(),
             QLocale(QLocale::Indonesian).toString(count.query().value(0).toLongLong()));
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
        // One audit row for the whole deletion, written first: the notes'
        // delete triggers write none of their own while it stands.
        QString error;
        const std::optional<QString> detail = summaryText(db, kind, range, option, withCard, &error);
        if (!detail)
            return Result{.ok = false, .error = error, .notes = 0, .cardRows = 0};
        const AuditSummary summary(db, QStringLiteral("HAPUS TRANSAKSI"), *detail);
        if (!summary.ok())
            return Result{.ok = false, .error = summary.error(), .notes = 0, .cardRows = 0};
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
        const AuditSummary summary(db, QStringLiteral("HAPUS KARTU STOK"), QStringLiteral("Kartu stok ") + rangeText(range));
        if (!summary.ok()) {
            result.error = summary.error();
            return result;
        }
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
