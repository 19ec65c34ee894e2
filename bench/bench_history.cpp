// Stock history, item tracking, the item totals and the sales by category
// over a year of trade: 50,000 items in three units each (150,000 DSatuan
// rows), 200,000 sales notes with 1,000,000 lines and 330,000 purchase
// notes (BenchData::history, five lines a note), 8,000 delivery notes with
// 200,000 consignment lines (BenchData::deliveries) and about 3,000,000
// stock-card rows.
//
// - Tracking one item and unit (ItemTrack::sql, every row fetched): the
//   busiest sold unit over the whole year and over a month, and units drawn
//   from those sold in the month (target under 50 ms).
// - "Laporan Barang - Total" over 30 days (ItemTotalReport::prepare: the
//   statement and every row read into the report) against one grouped
//   query over the same sales and purchase lines, in turns (target under
//   2 s and at most 2 times the grouped query); rendering its pages beside
//   it for the record.
// - Storing the previous month's stock history (SimpanHistoriStokBarang
//   for the month before the one of the last card row; target under 3 s),
//   and a month in the middle of the year for the record (every later card
//   row undone).
// - "Show In Grid" of the sales by category for a month (the window's own
//   showInGrid: the table built and the grid filled; target under 1 s),
//   with CategorySales::build alone and its bare grouped query beside it.
// Each case runs once unmeasured, then kRuns times; ms per run.
//
// DAGANG_BENCH_SCALE (a fraction, default 1) scales the notes, for a quick
// trial of the benchmark itself; the figures are for 1.

#include "benchfigures.h"
#include "categorysales.h"
#include "datagen.h"
#include "formpenjualanperkategori.h"
#include "itemtotalreport.h"
#include "itemtrack.h"
#include "reportperiod.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kGroups = 10; // category groups of 20 categories each
constexpr int kSuppliers = 300;
constexpr int kCustomers = 2000;
constexpr int kAgents = 50;
constexpr int kDays = 365;
constexpr int kSalesNotes = 200000;
constexpr int kPurchaseNotes = 330000;
constexpr int kLines = 5;
constexpr int kDeliveryNotes = 8000;
constexpr int kDeliveryLines = 25;
constexpr int kDrawnUnits = 300;
constexpr int kRuns = 10;
// The targets, ms.
constexpr double kTargetTrack = 50;
constexpr double kTargetTotals = 2000;
constexpr double kTargetTotalsRatio = 2;
constexpr double kTargetStore = 3000;
constexpr double kTargetGrid = 1000;

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// The item totals' figures straight from the period's lines of both sides,
// one grouped pass, without the units, names or categories.
const char *const kBareTotals =
    "SELECT x.IDTypeBarang, x.IDSatuan, SUM(x.j) AS jjual, SUM(x.b) AS jbeli FROM ("
    "SELECT d.IDTypeBarang, d.IDSatuan, IF(d.FlagBonus = '0', d.Qty, -d.Qty) AS j, 0 AS b "
    "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
    "WHERE h.Tanggal >= :t1 AND h.Tanggal < :sesudah "
    "UNION ALL SELECT d.IDTypeBarang, d.IDSatuan, 0, IF(d.FlagBonus = '0', d.Qty, -d.Qty) "
    "FROM HPembelian h JOIN DPembelian d ON d.IDPembelian = h.IDPembelian "
    "WHERE h.Tanggal >= :t1 AND h.Tanggal < :sesudah) x GROUP BY x.IDTypeBarang, x.IDSatuan";

// The sales by category's figures straight from the period's lines.
const char *const kBareCategories =
    "SELECT h.IDCustomer, b.IDKategori, SUM(IF(d.FlagBonus = '1', -d.SubTotalSblmPajak, d.SubTotalSblmPajak)) "
    "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
    "JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
    "WHERE h.Tanggal >= :t1 AND h.Tanggal < :sesudah GROUP BY h.IDCustomer, b.IDKategori";

// Runs `sql` with `params` and fetches every row; the rows, or -1.
int fetchAll(const QString &sql, const QVariantHash &params, QString *error)
{
    SqlStatement st(Session::db(), sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        st.bind(it.key(), it.value());
    if (!st.exec()) {
        *error = st.errorText();
        return -1;
    }
    int n = 0;
    while (st.query().next())
        ++n;
    return n;
}

} // namespace

class BenchHistory : public QObject
{
    Q_OBJECT
    struct Unit {
        int item = 0;
        int unit = 0;
    };
    struct Result {
        QString name;
        Figures f;
        QString note;
    };

    TestDatabase m_db{QStringLiteral("benchhistory")};
    double m_scale = benchScale();
    double m_dataSeconds = 0;
    QStringList m_sizes;
    QDate m_firstDay; // of the sales
    QDate m_from;     // the month of the month cases (30 days)
    QDate m_to;
    QList<Result> m_results;
    QStringList m_verdicts;

    QVariantHash monthParams() const
    {
        return {{QStringLiteral("t1"), m_from.startOfDay()}, {QStringLiteral("sesudah"), m_to.addDays(1).startOfDay()}};
    }

    void record(const QString &name, const QList<double> &took, const QString &note = {})
    {
        m_results.append({name, figures(took), note});
    }

    QList<Unit> units(const QString &sql)
    {
        QList<Unit> list;
        SqlStatement st(Session::db(), sql);
        const QVariantHash params = monthParams();
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            st.bind(it.key(), it.value());
        if (!st.exec()) {
            qWarning("%s", qPrintable(st.errorText()));
            return list;
        }
        while (st.query().next())
            list.append({st.query().value(0).toInt(), st.query().value(1).toInt()});
        return list;
    }

    // Tracks each unit of `list` once over from..to; the time per unit.
    QList<double> track(const QList<Unit> &list, const QDate &from, const QDate &to, int *rows)
    {
        QList<double> took;
        SqlStatement st(Session::db(), ItemTrack::sql());
        for (const Unit &u : list) {
            ItemTrack::bind(st, u.item, u.unit, from, to);
            QElapsedTimer timer;
            timer.start();
            if (!st.exec()) {
                qWarning("%s", qPrintable(st.errorText()));
                return {};
            }
            int n = 0;
            while (st.query().next())
                ++n;
            took << msSince(timer);
            *rows = n;
        }
        return took;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QElapsedTimer timer;
        timer.start();
        BenchData data(Session::db());
        QVERIFY2(data.units(), qPrintable(data.errorText()));
        QVERIFY2(data.categories(kCategories), qPrintable(data.errorText()));
        QVERIFY2(data.suppliers(kSuppliers), qPrintable(data.errorText()));
        QVERIFY2(data.customers(kCustomers), qPrintable(data.errorText()));
        QVERIFY2(data.items(kItems, kUnitsPerItem), qPrintable(data.errorText()));
        QVERIFY2(data.agents(kAgents), qPrintable(data.errorText()));
        QVERIFY2(data.history(kDays, int(kSalesNotes * m_scale), int(kPurchaseNotes * m_scale), kLines),
                 qPrintable(data.errorText()));
        QVERIFY2(data.deliveries(int(kDeliveryNotes * m_scale), kDeliveryLines), qPrintable(data.errorText()));
        // Category groups with end discounts, so that the grid has its "H "
        // columns: group g holds categories 20g+1 .. 20g+20 of the list.
        QString error;
        QString groups = QStringLiteral("INSERT INTO HKategori (hkategori, diskonakhir, limitdiskon) VALUES ");
        for (int g = 0; g < kGroups; ++g)
            groups += QStringLiteral("%1('GRUP %2', 2.5, 5000000)").arg(g ? QStringLiteral(",") : QString()).arg(g + 1);
        QVERIFY2(m_db.runSql(groups + QStringLiteral(";"), &error), qPrintable(error));
        const QList<int> categories = data.categoryIds();
        QString members = QStringLiteral("INSERT INTO DKategori (idhkategori, idkategori) SELECT h.idhkategori, k.idkategori "
                                         "FROM HKategori h JOIN MasterKategori k ON k.idkategori IN (");
        QStringList ids;
        for (int c : categories)
            ids << QString::number(c);
        members += ids.join(QLatin1Char(',')) +
                   QStringLiteral(") WHERE (SELECT COUNT(*) FROM MasterKategori x WHERE x.idkategori < k.idkategori) DIV 20 = "
                                  "(SELECT COUNT(*) FROM HKategori y WHERE y.idhkategori < h.idhkategori);");
        QVERIFY2(m_db.runSql(members, &error), qPrintable(error));
        QVERIFY2(m_db.runSql("ANALYZE TABLE MasterTypeBarang, MasterKategori, MasterSatuan, DSatuan, KartuStok, "
                             "HPenjualan, DPenjualan, HPembelian, DPembelian, HTitipan, DTitipan, MasterCustomer, "
                             "MasterAgen, HKategori, DKategori;",
                             &error),
                 qPrintable(error));
        m_dataSeconds = double(timer.elapsed()) / 1000;
        for (const char *table : {"DSatuan", "HPenjualan", "DPenjualan", "HPembelian", "DPembelian", "DTitipan",
                                  "KartuStok", "DKategori"})
            m_sizes << QStringLiteral("%1 %2").arg(QLatin1String(table),
                                                   scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
        m_firstDay = QDate::fromString(scalar("SELECT DATE(MIN(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        QVERIFY(m_firstDay.isValid());
        // 30 days from the first of the seventh month.
        m_from = QDate(m_firstDay.year(), m_firstDay.month(), 1).addMonths(6);
        m_to = m_from.addDays(29);
    }

    // One item and unit's sales and consignment lines over a period.
    void tracking()
    {
        const QList<Unit> busy = units(QStringLiteral(
            "SELECT d.IDTypeBarang, d.IDSatuan FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
            "WHERE h.Tanggal >= :t1 AND h.Tanggal < :sesudah GROUP BY d.IDTypeBarang, d.IDSatuan "
            "ORDER BY COUNT(*) DESC, d.IDTypeBarang, d.IDSatuan LIMIT 1"));
        const QList<Unit> sold = units(QStringLiteral(
            "SELECT DISTINCT d.IDTypeBarang, d.IDSatuan FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
            "WHERE h.Tanggal >= :t1 AND h.Tanggal < :sesudah ORDER BY d.IDTypeBarang, d.IDSatuan"));
        QVERIFY(!busy.isEmpty() && !sold.isEmpty());
        const QDate lastDay = QDate::fromString(scalar("SELECT DATE(MAX(Tanggal)) FROM KartuStok"), Qt::ISODate);
        QList<Unit> repeated;
        for (int i = 0; i <= kRuns; ++i)
            repeated << busy.first();
        int rows = 0;
        QList<double> year = track(repeated, m_firstDay, lastDay, &rows);
        QVERIFY(!year.isEmpty());
        year.removeFirst();
        record(QStringLiteral("tracking, the busiest unit, %1 .. %2").arg(m_firstDay.toString(Qt::ISODate), lastDay.toString(Qt::ISODate)),
               year, QStringLiteral("%1 rows").arg(rows));
        QList<double> month = track(repeated, m_from, m_to, &rows);
        QVERIFY(!month.isEmpty());
        month.removeFirst();
        record(QStringLiteral("tracking, the busiest unit, 30 days"), month, QStringLiteral("%1 rows").arg(rows));
        QRandomGenerator rng(17);
        QList<Unit> drawn;
        for (int i = 0; i < kDrawnUnits; ++i)
            drawn << sold.at(rng.bounded(int(sold.size())));
        const QList<double> many = track(drawn, m_from, m_to, &rows);
        QVERIFY(!many.isEmpty());
        record(QStringLiteral("tracking, %1 units drawn from the %2 sold, 30 days").arg(kDrawnUnits).arg(sold.size()), many);
        const double worst = std::max({figures(year).median, figures(month).median, figures(many).p90});
        m_verdicts << QStringLiteral("tracking one item and unit under %1 ms: %2").arg(kTargetTrack).arg(
                          QLatin1String(verdict(worst < kTargetTrack)));
    }

    // "Laporan Barang - Total" over 30 days against one grouped query over
    // the same lines, in turns.
    void itemTotals()
    {
        QList<double> report, bare;
        int bareRows = 0;
        for (int i = 0; i <= kRuns; ++i) {
            QElapsedTimer timer;
            timer.start();
            auto prepared = ItemTotalReport::prepare(m_from, m_to);
            const double reportMs = msSince(timer);
            QVERIFY2(prepared, qPrintable(prepared.error()));
            QString error;
            timer.start();
            bareRows = fetchAll(QLatin1String(kBareTotals), monthParams(), &error);
            const double bareMs = msSince(timer);
            QVERIFY2(bareRows >= 0, qPrintable(error));
            if (i > 0) {
                report << reportMs;
                bare << bareMs;
            }
        }
        const Figures r = figures(report);
        const Figures b = figures(bare);
        const double ratio = b.median > 0 ? r.median / b.median : 0;
        record(QStringLiteral("30 days: Laporan Barang - Total (ItemTotalReport::prepare)"), report,
               QStringLiteral("%1 rows, every unit").arg(scalar("SELECT COUNT(*) FROM DSatuan")));
        record(QStringLiteral("30 days: one grouped query over the same lines"), bare,
               QStringLiteral("%1 rows").arg(bareRows));
        m_verdicts << QStringLiteral("Laporan Barang - Total under %1 ms: %2; at most %3 x the grouped query: %4 (ratio %5)")
                          .arg(kTargetTotals)
                          .arg(QLatin1String(verdict(r.median < kTargetTotals)))
                          .arg(kTargetTotalsRatio)
                          .arg(QLatin1String(verdict(ratio <= kTargetTotalsRatio)))
                          .arg(ratio, 0, 'f', 2);

        // Its pages, once, for the record.
        auto prepared = ItemTotalReport::prepare(m_from, m_to);
        QVERIFY2(prepared, qPrintable(prepared.error()));
        QElapsedTimer timer;
        timer.start();
        const auto rendered = prepared->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        record(QStringLiteral("30 days: Laporan Barang - Total, rendering every page (once)"), {msSince(timer)},
               QStringLiteral("%1 pages").arg(rendered->pageCount()));
    }

    // SimpanHistoriStokBarang for the previous month and for a month in
    // the middle of the year.
    void storeHistory()
    {
        const QDate last = QDate::fromString(scalar("SELECT DATE(MAX(Tanggal)) FROM KartuStok"), Qt::ISODate);
        QVERIFY(last.isValid());
        const QDate previous = QDate(last.year(), last.month(), 1).addMonths(-1);
        struct Case {
            QString name;
            QDate month;
        };
        const QList<Case> cases{{QStringLiteral("store the previous month (%1)").arg(previous.toString("MM/yyyy")), previous},
                                {QStringLiteral("store a month in the middle (%1)").arg(m_from.toString("MM/yyyy")), m_from}};
        for (const Case &c : cases) {
            int rows = 0;
            const QList<double> took = timedRuns(5,
                [&](QString *error) {
                    SqlStatement st(Session::db(), QStringLiteral("SELECT SimpanHistoriStokBarang(:Bulan, :Tahun)"));
                    st.bind(QStringLiteral("Bulan"), c.month.month()).bind(QStringLiteral("Tahun"), QString::number(c.month.year()));
                    if (!st.execFirst()) {
                        *error = st.errorText();
                        return -1;
                    }
                    return st.query().value(0).toInt();
                },
                &rows);
            QVERIFY(!took.isEmpty());
            record(c.name, took, QStringLiteral("%1 rows, %2 card rows after the month")
                                     .arg(rows)
                                     .arg(scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok WHERE Tanggal >= '%1'")
                                                     .arg(c.month.addMonths(1).toString(Qt::ISODate)))));
            if (c.month == previous)
                m_verdicts << QStringLiteral("storing the previous month under %1 ms: %2")
                                  .arg(kTargetStore)
                                  .arg(QLatin1String(verdict(figures(took).median < kTargetStore)));
        }
    }

    // "Show In Grid" of the sales by category over the month.
    void categoryGrid()
    {
        TFormPenjualanPerKategori window;
        window.show();
        const ReportPeriod period{m_from, m_to};
        auto *fields = window.findChild<ReportPeriodFields *>();
        QVERIFY(fields);
        fields->setPeriod(period);
        int rows = 0;
        const QList<double> grid = timedRuns(kRuns,
            [&](QString *) {
                if (!window.showInGrid())
                    return -1;
                return window.grid()->model()->rowCount();
            },
            &rows);
        QVERIFY(!grid.isEmpty());
        record(QStringLiteral("30 days: sales by category, Show In Grid (the window)"), grid,
               QStringLiteral("%1 customers x %2 columns").arg(rows).arg(window.grid()->model()->columnCount()));
        const QList<double> built = timedRuns(kRuns,
            [&](QString *error) {
                const auto table = CategorySales::build(Session::db(), period, error);
                return table ? int(table->rows.size()) : -1;
            },
            &rows);
        QVERIFY(!built.isEmpty());
        record(QStringLiteral("30 days: CategorySales::build alone"), built);
        const QList<double> bare = timedRuns(kRuns,
            [&](QString *error) { return fetchAll(QLatin1String(kBareCategories), monthParams(), error); }, &rows);
        QVERIFY(!bare.isEmpty());
        record(QStringLiteral("30 days: its bare grouped query"), bare, QStringLiteral("%1 rows").arg(rows));
        m_verdicts << QStringLiteral("Show In Grid for a month under %1 ms: %2")
                          .arg(kTargetGrid)
                          .arg(QLatin1String(verdict(figures(grid).median < kTargetGrid)));
    }

    void cleanupTestCase()
    {
        std::printf("\nStock history and item reports over %d items (%d units each), %d customers, %d agents; "
                    "%d days of history (scale %.3g):\n  %s\nData written in %.1f s. Month %s .. %s.\n"
                    "%d runs after one unmeasured unless noted; ms.\n\n",
                    kItems, kUnitsPerItem, kCustomers, kAgents, kDays, m_scale, qPrintable(m_sizes.join(QStringLiteral(", "))),
                    m_dataSeconds, qPrintable(m_from.toString(Qt::ISODate)), qPrintable(m_to.toString(Qt::ISODate)), kRuns);
        std::printf("%-72s %9s %9s %9s\n", "case", "median", "p90", "max");
        for (const Result &r : m_results) {
            std::printf("%-72s %9.3f %9.3f %9.3f\n", qPrintable(r.name), r.f.median, r.f.p90, r.f.max);
            if (!r.note.isEmpty())
                std::printf("    (%s)\n", qPrintable(r.note));
        }
        std::printf("\nTargets:\n");
        for (const QString &v : m_verdicts)
            std::printf("  %s\n", qPrintable(v));
        std::printf("\n");
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchHistory)
#include "bench_history.moc"
