// The price and stock table and the deletion of old notes over a year of
// trade: 50,000 items in three units each, about 1,000,000 sales lines and
// 3,000,000 stock-card rows (BenchData::history), plus credit sales headers
// to 200,000 sales notes (BenchData::creditSales).
//
// - Listing all 150,000 units: PriceTable::read (every row read) and the
//   window's refresh (the grid filled).
// - Saving 5,000 listed rows of which 50 changed (25 prices, 25 stocks,
//   each stock a kind-11 card row) through PriceTable::save.
// - Deleting the year's sales notes with "Stok Tetap" and their card rows
//   (TransactionDeletion::deleteNotes), against bare deletes of the same
//   rows from trigger-free copies of HPenjualan, DPenjualan and KartuStok
//   in one transaction.
//
// DAGANG_BENCH_SCALE (a fraction, default 1) scales the history's notes,
// for a quick trial of the benchmark itself; the figures are for 1.

#include "benchfigures.h"
#include "datagen.h"
#include "formhargabarang.h"
#include "pricetable.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "transactiondeletion.h"
#include "windowdriver.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Builds a year of trade once in initTestCase, in the order units, categories, suppliers,
// customers, items, history and credit sales, and keeps the generator as a member. QtTest then
// runs the slots in their declared order: the listing, then the save, then the deletion of the
// year's notes, which runs last and builds its own trigger-free copies before anything is removed.
// Each timed case is repeated and reduced to median, p90 and max by figures(). The deletion case
// prints single timings and their ratio instead. kHistorySales plus kCreditSales make the 200,000
// sales notes: 33,200 + 166,800.
constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kDays = 365;
// At kLines lines a note, 33,200 history sales give about 996,000 sales lines, the million of the
// header.
constexpr int kHistorySales = 33200;
constexpr int kHistoryPurchases = 61650;
constexpr int kCreditSales = 166800;
constexpr int kLines = 30;
// Every listing and save case is timed this many times, so its median and p90 come from five
// values.
constexpr int kRounds = 5;

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Flushes after each line so results appear while the later, long steps still run.
void print(const char *what, const QList<double> &ms)
{
    const Figures f = figures(ms);
    std::printf("%-62s median %9.1f ms  p90 %9.1f  max %9.1f\n", what, f.median, f.p90, f.max);
    std::fflush(stdout);
}

} // namespace

class BenchPriceTable : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("benchpricetable")};
    // Held as a member rather than a local so the generator outlives initTestCase. It is only made
    // after REQUIRE_DATABASE has passed.
    std::unique_ptr<BenchData> m_data;
    // Scales only the history and credit-sales counts; items and units stay full, so the listing
    // still expects 150,000 rows at any scale.
    double m_scale = benchScale();

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QElapsedTimer timer;
        timer.start();
        m_data = std::make_unique<BenchData>(Session::db());
        BenchData &data = *m_data;
        QVERIFY2(data.units(), qPrintable(data.errorText()));
        QVERIFY2(data.categories(200), qPrintable(data.errorText()));
        QVERIFY2(data.suppliers(300), qPrintable(data.errorText()));
        QVERIFY2(data.customers(2000), qPrintable(data.errorText()));
        QVERIFY2(data.items(kItems, kUnitsPerItem), qPrintable(data.errorText()));
        // int() truncates the scaled counts: at 0.1 this asks for 3,320 sales and 6,165 purchases.
        QVERIFY2(data.history(kDays, int(kHistorySales * m_scale), int(kHistoryPurchases * m_scale), kLines),
                 qPrintable(data.errorText()));
        // The second argument is the number of notes left open; 0 settles all of them.
        QVERIFY2(data.creditSales(int(kCreditSales * m_scale), 0), qPrintable(data.errorText()));
        std::printf("data made in %.0f s:", double(timer.elapsed()) / 1000);
        // The counts are printed as generated, so a scaled run shows its real table sizes next to
        // its timings.
        for (const char *table : {"DSatuan", "HPenjualan", "DPenjualan", "KartuStok"})
            std::printf(" %s %s", table, qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))));
        std::printf("\n");
        std::fflush(stdout);
    }

    void listing()
    {
        QList<double> read, window;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer t;
            t.start();
            const PriceTable::Listing listing = PriceTable::read(Session::db(), QString(), std::nullopt,
                                                                 PriceTable::Order::NamaBarang);
            read << msSince(t);
            QVERIFY2(listing.error.isEmpty(), qPrintable(listing.error));
            // 50,000 items times 3 units, so the check fails if any unit is missing from the
            // listing.
            QCOMPARE(listing.rows.size(), kItems * kUnitsPerItem);
        }
        print("list of 150,000 units, PriceTable::read", read);
        // Captures any message the window shows; the check after the loop fails the case if a
        // refresh only reported an error.
        ScriptedMessages messages;
        TFormHargaBarang w;
        Driver::open(&w);
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer t;
            t.start();
            w.refresh();
            // Lets the events the refresh queued run inside the timed round.
            QCoreApplication::processEvents();
            window << msSince(t);
        }
        QVERIFY(messages.shown.isEmpty());
        print("list of 150,000 units, the window's refresh (grid filled)", window);
    }

    void savingFiftyOfFiveThousand()
    {
        const PriceTable::Listing listing = PriceTable::read(Session::db(), QString(), std::nullopt,
                                                             PriceTable::Order::KodeBarang);
        // The first 5,000 rows in KodeBarang order; this same list is the baseline for every
        // round, and the database is not re-read between rounds.
        const QList<PriceTable::Row> rows = listing.rows.mid(0, 5000);
        QList<double> ms;
        for (int i = 0; i < kRounds; ++i) {
            QList<std::array<QString, PriceTable::FigureCount>> cells;
            // Cells are rebuilt from the listed figures each round, so unedited cells match the
            // listing and only the 50 edited ones count as written.
            for (const PriceTable::Row &row : rows) {
                std::array<QString, PriceTable::FigureCount> c;
                for (int f = 0; f < PriceTable::FigureCount; ++f)
                    c[f] = PriceTable::cellText(PriceTable::Figure(f), row.figures[f]);
                cells << c;
            }
            for (int k = 0; k < 50; ++k) {
                // Round i edits rows i, 100+i, ... 4900+i, so no two rounds touch the same row. In
                // round 2, k=3 sets row 302's price to 1000+14+3=1017 and k=4 sets row 402's stock
                // to 500+6+4=510.
                const int r = k * 100 + i;
                if (k % 2)
                    cells[r][PriceTable::Harga] = QString::number(1000 + i * 7 + k);
                else
                    cells[r][PriceTable::Stok] = QString::number(500 + i * 3 + k);
            }
            QElapsedTimer t;
            t.start();
            const PriceTable::Result saved = PriceTable::save(Session::db(), rows, cells);
            ms << msSince(t);
            QVERIFY2(saved.ok, qPrintable(saved.error));
            QCOMPARE(saved.written, 50);
        }
        print("save of 5,000 listed rows, 50 changed (25 stocks)", ms);
    }

    void deletingAYear()
    {
        // The year is taken from the data, from the first to the last sale's day.
        const QDate first = QDate::fromString(scalar("SELECT DATE(MIN(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        const QDate last = QDate::fromString(scalar("SELECT DATE(MAX(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        const TransactionDeletion::Range year{first, last};
        QString error;
        QElapsedTimer t;
        t.start();
        // The copies are made before any deletion, so they hold the same rows that deleteNotes
        // will remove; their time is only printed.
        QVERIFY2(m_db.runSql("CREATE TABLE BenchHPenjualan LIKE HPenjualan; INSERT INTO BenchHPenjualan SELECT * FROM HPenjualan;"
                             "CREATE TABLE BenchDPenjualan LIKE DPenjualan; INSERT INTO BenchDPenjualan SELECT * FROM DPenjualan;"
                             "CREATE TABLE BenchKartuStok LIKE KartuStok; INSERT INTO BenchKartuStok SELECT * FROM KartuStok;",
                             &error),
                 qPrintable(error));
        std::printf("copies made in %.0f s; deleting %s to %s: %s notes, %s lines, %s card rows\n",
                    double(t.elapsed()) / 1000, qPrintable(first.toString(Qt::ISODate)),
                    qPrintable(last.toString(Qt::ISODate)), qPrintable(scalar("SELECT COUNT(*) FROM HPenjualan")),
                    qPrintable(scalar("SELECT COUNT(*) FROM DPenjualan")),
                    qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok WHERE Tanggal < '%1'")
                                          .arg(last.addDays(1).toString(Qt::ISODate)))));
        std::fflush(stdout);

        t.restart();
        {
            SqlTransaction bare(Session::db());
            // An exclusive bound of the day after the last one keeps every row of the last day
            // even when Tanggal carries a time.
            const QString to = last.addDays(1).toString(Qt::ISODate);
            const QString from = first.toString(Qt::ISODate);
            // Card rows first, then lines, then headers: the line delete joins the header for its
            // Tanggal, so it must run while the headers still exist.
            for (const QString &sql :
                 {QStringLiteral("DELETE FROM BenchKartuStok WHERE Tanggal >= '%1' AND Tanggal < '%2'").arg(from, to),
                  QStringLiteral("DELETE d FROM BenchDPenjualan d JOIN BenchHPenjualan h ON h.IDPenjualan = d.IDPenjualan "
                                 "WHERE h.Tanggal >= '%1' AND h.Tanggal < '%2'")
                      .arg(from, to),
                  QStringLiteral("DELETE FROM BenchHPenjualan WHERE Tanggal >= '%1' AND Tanggal < '%2'").arg(from, to)})
                QVERIFY2(execSql(Session::db(), sql, {}, &error), qPrintable(error));
            QVERIFY(bare.commit());
        }
        const double bareMs = msSince(t);

        t.restart();
        // Runs after the bare deletes, on the real tables; the copies are left as they are.
        const TransactionDeletion::Result r = TransactionDeletion::deleteNotes(
            Session::db(), TransactionDeletion::Kind::Penjualan, year, TransactionDeletion::StockOption::Tetap, true);
        const double deletionMs = msSince(t);
        QVERIFY2(r.ok, qPrintable(r.error));
        // The ratio divides the deletion by the bare deletes: 12 s against 4 s prints 3.00.
        std::printf("deletion of the year, Stok Tetap with card rows: %.1f s (%lld notes, %lld card rows); "
                    "bare deletes %.1f s; ratio %.2f\n",
                    deletionMs / 1000, r.notes, r.cardRows, bareMs / 1000, deletionMs / bareMs);
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchPriceTable)
#include "bench_pricetable.moc"
