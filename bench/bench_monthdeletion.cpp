// The transaction deletion of one month at scale: the last full month of
// sales notes deleted through TransactionDeletion::deleteNotes with "Stok
// Tetap" and the card rows (the deletion window's default option, with its
// question "Menghapus kartu stok?" answered OK), against the bare deletes of
// the same rows (the card rows of the month, the notes' lines, the headers)
// in trigger-free copies of the tables, as bench_pricetable's deletion of a
// year does. With --purchases the month's purchase notes follow likewise
// (their card rows are gone with the sales' deletion by then). The
// deletion's steps (as its busy window names them) are timed one by one.
// With --year the range is the twelve months up to the last full month.
//
// With --turns N nothing is kept: the sales deletion is measured N times in
// turns with the way it went before (the headers' triggers deleting the
// lines and report rows note by note) and with the bare deletes, each run
// inside a transaction rolled back afterwards (the rollback not timed). The
// deletion runs the steps TransactionDeletion::deleteNotes runs for "Stok
// Tetap" with the card rows, in the caller's transaction. The bare deletes
// are also given with the daily report rows, which the deletion removes too.
//
// With --notes N the last full month's first N sales notes with lines and
// without payments or returns are deleted one by one as F8 deletes one
// (HapusNotaJual: the header's trigger writes the audit row, then deletes
// and reverses the lines), each in a transaction rolled back; one note
// unmeasured first. Run it once with the triggers as they are and once with
// those of an earlier build loaded over them for a before and after.
//
//   bench_monthdeletion --port P [--host H] [--database D] [--year]
//                       [--purchases | --turns N | --notes N]
//
// DESTRUCTIVE without --turns: the month is gone afterwards. Run it on a
// copy (the program's restore of a backup), never on the database others
// measure. With --turns it still copies tables (Bench*, dropped at the end)
// and holds the range's rows locked for minutes.

#include "auditkind.h"
#include "benchfigures.h"
#include "connectionsettings.h"
#include "rangedeletion.h"
#include "salesdeletion.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockcarddeletion.h"
#include "tdm.h"
#include "transactiondeletion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {

QString scalar(const QString &sql)
{
    SqlStatement st(Session::db(), sql);
    if (!st.execFirst())
        qFatal("%s\n%s", qPrintable(sql), qPrintable(st.errorText()));
    return st.query().value(0).toString();
}

void run(const QString &sql)
{
    QString error;
    if (!execSql(Session::db(), sql, {}, &error))
        qFatal("%s\n%s", qPrintable(sql), qPrintable(error));
}

int monthsWanted = 1;

// The last month whose every day lies before the last note's day, and with
// --year the eleven before it.
TransactionDeletion::Range lastFullMonth(const QString &header)
{
    const QDate last = QDate::fromString(scalar(QStringLiteral("SELECT DATE(MAX(Tanggal)) FROM %1").arg(header)), Qt::ISODate);
    QDate first(last.year(), last.month(), 1);
    if (last != first.addMonths(1).addDays(-1))
        first = first.addMonths(-1);
    return {first.addMonths(1 - monthsWanted), first.addMonths(1).addDays(-1)};
}

// The server purges committed deletes in the background: the bare deletes'
// purge is let finish first, so it does not slow the deletion measured
// after them (at most five minutes).
void waitForPurge()
{
    QElapsedTimer waited;
    waited.start();
    const QString sql = QStringLiteral("SELECT COUNT FROM information_schema.INNODB_METRICS WHERE NAME = 'trx_rseg_history_len'");
    while (scalar(sql).toLongLong() > 100 && waited.elapsed() < 300000)
        QThread::msleep(500);
    std::printf("  waited %.0f s for the server to purge the bare deletes (history list %s)\n", msSince(waited) / 1000,
                qPrintable(scalar(sql)));
}

struct Tables {
    QString header, lines, key;
    TransactionDeletion::Kind kind;
    const char *name;
};

// Copies `table` into Bench<table> (no triggers); the seconds it took.
double copy(const QString &table)
{
    QElapsedTimer t;
    t.start();
    run(QStringLiteral("DROP TABLE IF EXISTS Bench%1").arg(table));
    run(QStringLiteral("CREATE TABLE Bench%1 LIKE %1").arg(table));
    run(QStringLiteral("INSERT INTO Bench%1 SELECT * FROM %1").arg(table));
    return msSince(t) / 1000;
}

void deleteMonth(const Tables &t, bool withCardCopy)
{
    const TransactionDeletion::Range month = lastFullMonth(t.header);
    const QString from = month.from.toString(Qt::ISODate);
    const QString to = month.to.addDays(1).toString(Qt::ISODate);
    // The month's rows of a table (or of its alias `a`).
    const auto inMonthOf = [&](const QString &a) {
        return QStringLiteral("%1Tanggal >= '%2' AND %1Tanggal < '%3'").arg(a, from, to);
    };
    const QString inMonth = inMonthOf(QString());
    std::printf("%s, %s to %s: %s notes, %s lines, %s card rows of the month\n", t.name, qPrintable(from),
                qPrintable(month.to.toString(Qt::ISODate)),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t.header, inMonth))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 d JOIN %2 h ON h.%3 = d.%3 WHERE %4")
                                      .arg(t.lines, t.header, t.key, inMonthOf(QStringLiteral("h."))))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok WHERE %1").arg(inMonth))));
    double copies = copy(t.header) + copy(t.lines);
    if (withCardCopy)
        copies += copy(QStringLiteral("KartuStok"));
    std::printf("  copies made in %.0f s\n", copies);
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    {
        SqlTransaction bare(Session::db());
        if (withCardCopy)
            run(QStringLiteral("DELETE FROM BenchKartuStok WHERE %1").arg(inMonth));
        run(QStringLiteral("DELETE d FROM Bench%1 d JOIN Bench%2 h ON h.%3 = d.%3 WHERE %4")
                .arg(t.lines, t.header, t.key, inMonthOf(QStringLiteral("h."))));
        run(QStringLiteral("DELETE FROM Bench%1 WHERE %2").arg(t.header, inMonth));
        if (!bare.commit())
            qFatal("bare commit: %s", qPrintable(bare.errorText()));
    }
    const double bareMs = msSince(clock);
    waitForPurge();

    // The busy window's steps, each with the time it began.
    QList<QPair<QString, double>> steps;
    clock.restart();
    const TransactionDeletion::Result r = TransactionDeletion::deleteNotes(
        Session::db(), t.kind, month, TransactionDeletion::StockOption::Tetap, true,
        [&](const QString &text) { steps.append({text.section(QStringLiteral("..."), 0, 0), msSince(clock)}); });
    const double deletionMs = msSince(clock);
    if (!r.ok)
        qFatal("deleteNotes: %s", qPrintable(r.error));
    std::printf("  deleteNotes, Stok Tetap with card rows: %.1f s (%lld notes, %lld card rows); bare deletes %.1f s; "
                "ratio %.2f\n",
                deletionMs / 1000, r.notes, r.cardRows, bareMs / 1000, deletionMs / bareMs);
    for (int i = 0; i < steps.size(); ++i)
        std::printf("    %-34s %8.2f s\n", qPrintable(steps.at(i).first),
                    ((i + 1 < steps.size() ? steps.at(i + 1).second : deletionMs) - steps.at(i).second) / 1000);
    for (const QString &table : {t.header, t.lines, QStringLiteral("KartuStok")})
        run(QStringLiteral("DROP TABLE IF EXISTS Bench%1").arg(table));
    std::fflush(stdout);
}

// The sales deletion of "Stok Tetap" with the card rows as deleteNotes runs
// it, in a transaction rolled back: note by note through the headers'
// triggers (the way before) or with the lines by statement. The
// milliseconds, and each step's in *stepMs.
double salesDeletionRolledBack(const TransactionDeletion::Range &range, bool linesByTriggers,
                               QList<QPair<QString, double>> *stepMs, double *rollbackMs)
{
    run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusNota"));
    run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusBayar"));
    SqlTransaction transaction(Session::db());
    const SessionSwitch stock(Session::db(), QStringLiteral("TanpaGerakStok"), true);
    if (!transaction.started() || !stock.ok())
        qFatal("no transaction: %s %s", qPrintable(transaction.errorText()), qPrintable(stock.error()));
    QElapsedTimer clock;
    clock.start();
    // As deleteNotes: one audit row stands for the notes' own.
    const AuditSummary summary(Session::db(), QStringLiteral("HAPUS TRANSAKSI"), QStringLiteral("bench_monthdeletion"));
    if (!summary.ok())
        qFatal("audit summary: %s", qPrintable(summary.error()));
    QList<QPair<QString, double>> begun;
    RangeDeletion steps(Session::db(), range.from, range.to,
                        [&](const QString &text) { begun.append({text.section(QStringLiteral("..."), 0, 0), msSince(clock)}); });
    if (StockCardDeletion::deleteRange(steps) < 0 || SalesStore::deleteRange(steps, linesByTriggers) < 0)
        qFatal("deletion: %s", qPrintable(steps.error()));
    const double ms = msSince(clock);
    stepMs->clear();
    for (int i = 0; i < begun.size(); ++i)
        stepMs->append({begun.at(i).first, (i + 1 < begun.size() ? begun.at(i + 1).second : ms) - begun.at(i).second});
    clock.restart();
    transaction.rollback();
    *rollbackMs = msSince(clock);
    run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusNota"));
    run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusBayar"));
    return ms;
}

// The bare deletes of the range on the trigger-free copies, in a
// transaction rolled back: the card rows, the lines, the headers; the
// daily report rows (which the bare deletes of the monthly figure leave
// out) timed apart in *reportMs.
double bareRolledBack(const QString &from, const QString &to, double *reportMs, double *rollbackMs)
{
    const QString inRange = QStringLiteral("h.Tanggal >= '%1' AND h.Tanggal < '%2'").arg(from, to);
    SqlTransaction transaction(Session::db());
    QElapsedTimer clock;
    clock.start();
    run(QStringLiteral("DELETE FROM BenchKartuStok WHERE Tanggal >= '%1' AND Tanggal < '%2'").arg(from, to));
    run(QStringLiteral("DELETE d FROM BenchDPenjualan d JOIN BenchHPenjualan h ON h.IDPenjualan = d.IDPenjualan WHERE %1")
            .arg(inRange));
    double ms = msSince(clock);
    clock.restart();
    run(QStringLiteral("DELETE r FROM BenchLaporanPenjualanHarian r JOIN BenchHPenjualan h ON h.IDPenjualan = r.NotaJual "
                       "WHERE %1")
            .arg(inRange));
    *reportMs = msSince(clock);
    clock.restart();
    run(QStringLiteral("DELETE h FROM BenchHPenjualan h WHERE %1").arg(inRange));
    ms += msSince(clock);
    clock.restart();
    transaction.rollback();
    *rollbackMs = msSince(clock);
    return ms;
}

// Single notes deleted as F8 deletes one, each rolled back: the
// milliseconds per note until the deletion returned.
void notesOneByOne(int count)
{
    const TransactionDeletion::Range range = lastFullMonth(QStringLiteral("HPenjualan"));
    SqlStatement pick(Session::db(),
                      QStringLiteral("SELECT h.IDPenjualan, (SELECT COUNT(*) FROM DPenjualan d WHERE d.IDPenjualan = h.IDPenjualan) "
                                     "FROM HPenjualan h WHERE h.Tanggal >= :t1 AND h.Tanggal < :t2 "
                                     "AND EXISTS (SELECT 1 FROM DPenjualan d WHERE d.IDPenjualan = h.IDPenjualan) "
                                     "AND NOT EXISTS (SELECT 1 FROM DBayarPiutang p WHERE p.IDPenjualan = h.IDPenjualan) "
                                     "AND NOT EXISTS (SELECT 1 FROM ReturJual r WHERE r.IDPenjualan = h.IDPenjualan) "
                                     "ORDER BY h.IDPenjualan LIMIT :n"));
    pick.bind({{QStringLiteral("t1"), range.from.startOfDay()}, {QStringLiteral("t2"), range.to.addDays(1).startOfDay()},
               {QStringLiteral("n"), count + 1}});
    if (!pick.exec())
        qFatal("%s", qPrintable(pick.errorText()));
    QStringList ids;
    qint64 lines = 0;
    while (pick.query().next()) {
        ids << pick.query().value(0).toString();
        lines += pick.query().value(1).toLongLong();
    }
    if (ids.size() < 2)
        qFatal("no notes to delete in %s", qPrintable(range.from.toString(Qt::ISODate)));
    QList<double> took;
    for (int i = 0; i < ids.size(); ++i) {
        SqlTransaction transaction(Session::db());
        QElapsedTimer clock;
        clock.start();
        run(QStringLiteral("CALL HapusNotaJual('%1')").arg(ids.at(i)));
        const double ms = msSince(clock);
        transaction.rollback();
        if (i > 0)
            took << ms;
    }
    const Figures f = figures(took);
    std::printf("sales notes deleted one by one (HapusNotaJual, rolled back), %lld notes of %s, %.1f lines a note: "
                "median %.2f ms, p90 %.2f ms, max %.2f ms\n",
                qlonglong(took.size()), qPrintable(range.from.toString(QStringLiteral("yyyy-MM"))),
                double(lines) / double(ids.size()), f.median, f.p90, f.max);
    std::fflush(stdout);
}

void salesInTurns(int turns)
{
    const TransactionDeletion::Range range = lastFullMonth(QStringLiteral("HPenjualan"));
    const QString from = range.from.toString(Qt::ISODate);
    const QString to = range.to.addDays(1).toString(Qt::ISODate);
    const QString inRange = QStringLiteral("h.Tanggal >= '%1' AND h.Tanggal < '%2'").arg(from, to);
    std::printf("sales, %s to %s: %s notes, %s lines, %s report rows, %s card rows, %s payment lines, %s returns\n",
                qPrintable(from), qPrintable(range.to.toString(Qt::ISODate)),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM HPenjualan h WHERE %1").arg(inRange))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM DPenjualan d JOIN HPenjualan h "
                                                 "ON h.IDPenjualan = d.IDPenjualan WHERE %1")
                                      .arg(inRange))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM LaporanPenjualanHarian r JOIN HPenjualan h "
                                                 "ON h.IDPenjualan = r.NotaJual WHERE %1")
                                      .arg(inRange))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok WHERE Tanggal >= '%1' AND Tanggal < '%2'")
                                      .arg(from, to))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM DBayarPiutang d JOIN HPenjualan h "
                                                 "ON h.IDPenjualan = d.IDPenjualan WHERE %1")
                                      .arg(inRange))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM ReturJual d JOIN HPenjualan h "
                                                 "ON h.IDPenjualan = d.IDPenjualan WHERE %1")
                                      .arg(inRange))));
    const QStringList copied = {QStringLiteral("HPenjualan"), QStringLiteral("DPenjualan"),
                                QStringLiteral("LaporanPenjualanHarian"), QStringLiteral("KartuStok")};
    double copies = 0;
    for (const QString &table : copied)
        copies += copy(table);
    std::printf("  copies made in %.0f s\n", copies);
    std::fflush(stdout);

    QList<double> bare, report, before, now;
    QList<QPair<QString, double>> beforeSteps, nowSteps;
    for (int turn = 0; turn < turns; ++turn) {
        for (int k = 0; k < 3; ++k) {
            double rollbackMs = 0;
            switch ((turn + k) % 3) {
            case 0: {
                double reportMs = 0;
                bare << bareRolledBack(from, to, &reportMs, &rollbackMs);
                report << reportMs;
                std::printf("  turn %d: bare deletes %.1f s (daily report rows %.1f s more)", turn + 1, bare.last() / 1000,
                            reportMs / 1000);
                break;
            }
            case 1:
                before << salesDeletionRolledBack(range, true, &beforeSteps, &rollbackMs);
                std::printf("  turn %d: note by note (before) %.1f s", turn + 1, before.last() / 1000);
                break;
            default:
                now << salesDeletionRolledBack(range, false, &nowSteps, &rollbackMs);
                std::printf("  turn %d: lines by statement (now) %.1f s", turn + 1, now.last() / 1000);
                break;
            }
            std::printf(", rolled back in %.1f s\n", rollbackMs / 1000);
            std::fflush(stdout);
        }
    }
    // Each turn's own ratios: the runs of a turn meet the same load.
    QList<double> beforeRatio, nowRatio;
    for (int turn = 0; turn < turns; ++turn) {
        beforeRatio << before.at(turn) / bare.at(turn);
        nowRatio << now.at(turn) / bare.at(turn);
        std::printf("  turn %d: before %.2f x bare, now %.2f x bare (%.2f x bare with the report rows)\n", turn + 1,
                    beforeRatio.last(), nowRatio.last(), now.at(turn) / (bare.at(turn) + report.at(turn)));
    }
    std::printf("  median of the turns' ratios: before %.2f x bare, now %.2f x bare\n", figures(beforeRatio).median,
                figures(nowRatio).median);
    const double bareMedian = figures(bare).median, reportMedian = figures(report).median;
    std::printf("  medians of %d: bare %.1f s, bare with the report rows %.1f s; before %.1f s (%.2f x bare), now %.1f s "
                "(%.2f x bare, %.2f x bare with the report rows)\n",
                turns, bareMedian / 1000, (bareMedian + reportMedian) / 1000, figures(before).median / 1000,
                figures(before).median / bareMedian, figures(now).median / 1000, figures(now).median / bareMedian,
                figures(now).median / (bareMedian + reportMedian));
    for (const auto &[name, stepList] : {std::pair{"before", &beforeSteps}, std::pair{"now", &nowSteps}}) {
        std::printf("  steps of the last run %s:\n", name);
        for (const auto &step : *stepList)
            std::printf("    %-34s %8.2f s\n", qPrintable(step.first), step.second / 1000);
    }
    for (const QString &table : copied)
        run(QStringLiteral("DROP TABLE IF EXISTS Bench%1").arg(table));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("host"), QStringLiteral("server host"), QStringLiteral("H"), QStringLiteral("127.0.0.1")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("server port (no default: the run deletes)"), QStringLiteral("P")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("database"), QStringLiteral("D"), QStringLiteral("dagang")});
    parser.addOption({QStringLiteral("purchases"), QStringLiteral("also the month's purchase notes")});
    parser.addOption({QStringLiteral("year"), QStringLiteral("the twelve months up to the last full month")});
    parser.addOption({QStringLiteral("turns"),
                      QStringLiteral("the sales deletion against the way before and the bare deletes, N times in turns, "
                                     "each rolled back"),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("notes"),
                      QStringLiteral("N sales notes of the last full month deleted one by one, each rolled back"),
                      QStringLiteral("N")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("port"))) {
        std::fprintf(stderr, "--port is required: this run deletes a month for good\n");
        return 2;
    }

    ConnectionSettings settings;
    settings.host = parser.value(QStringLiteral("host"));
    settings.port = parser.value(QStringLiteral("port")).toInt();
    settings.database = parser.value(QStringLiteral("database"));
    TDM dm(settings);
    if (!dm.openConnection()) {
        std::fprintf(stderr, "no connection to %s:%d/%s\n", qPrintable(settings.host), settings.port,
                     qPrintable(settings.database));
        return 2;
    }
    if (parser.isSet(QStringLiteral("year")))
        monthsWanted = 12;
    if (parser.isSet(QStringLiteral("notes"))) {
        notesOneByOne(std::max(1, parser.value(QStringLiteral("notes")).toInt()));
        return 0;
    }
    if (parser.isSet(QStringLiteral("turns"))) {
        salesInTurns(std::max(1, parser.value(QStringLiteral("turns")).toInt()));
        return 0;
    }
    deleteMonth({QStringLiteral("HPenjualan"), QStringLiteral("DPenjualan"), QStringLiteral("IDPenjualan"),
                 TransactionDeletion::Kind::Penjualan, "sales"},
                true);
    if (parser.isSet(QStringLiteral("purchases")))
        deleteMonth({QStringLiteral("HPembelian"), QStringLiteral("DPembelian"), QStringLiteral("IDPembelian"),
                     TransactionDeletion::Kind::Pembelian, "purchases"},
                    false);
    return 0;
}
