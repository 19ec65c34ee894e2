// The reports over a year of trade: 50,000 items in three units each,
// 200,000 sales notes with 1,000,000 lines and 300,000 purchase lines
// (BenchData::history, five lines a note).
//
// - One report function for one item and unit over a month (target under
//   1 ms a call, round trip included): units drawn from those sold in the
//   month, and the month's busiest units.
// - The 31-day sales summary and the sales "Print Grand", each through the
//   report's own statement, against a bare grouped SELECT of the same
//   figures (target under 1 s and at most 3 times the bare SELECT); the
//   summary's total label (the two period functions) beside them.
// - The 31-day sales price list over every item and unit (under 2 s).
// - A day's sales report (under 200 ms).
// - The turnover table of 361 days (under 1 s).
// Every run reads every row the report gives. Each case runs once
// unmeasured, then kRuns times; ms per run.
//
// DAGANG_BENCH_SCALE (a fraction, default 1) scales the history's notes,
// for a quick trial of the benchmark itself; the figures are for 1.

#include "benchfigures.h"
#include "datagen.h"
#include "pricereports.h"
#include "session.h"
#include "sqlstatement.h"
#include "summaryreports.h"
#include "templatereport.h"
#include "testdatabase.h"
#include "transactionreports.h"
#include "turnover.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kSuppliers = 300;
constexpr int kCustomers = 2000;
constexpr int kDays = 365;
constexpr int kSalesNotes = 200000;
constexpr int kPurchaseNotes = 60000;
constexpr int kLines = 5;
// Function calls: this many units drawn from those sold in the month, and
// the month's busiest units, each unit called once per function.
constexpr int kDrawnUnits = 300;
constexpr int kBusyUnits = 20;
constexpr int kRuns = 10;
// The targets, ms.
constexpr double kTargetCall = 1;
constexpr double kTargetPeriodReport = 1000;
constexpr double kTargetRatio = 3;
constexpr double kTargetPriceList = 2000;
constexpr double kTargetDay = 200;
constexpr double kTargetTurnover = 1000;

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

void printRow(const QString &name, const Figures &f)
{
    std::printf("%-72s %9.3f %9.3f %9.3f\n", qPrintable(name), f.median, f.p90, f.max);
}

// Reads every row of `query` as the report windows do; the row count, or -1
// with the error in *error.
int readRows(const ReportQuery &query, QString *error)
{
    const auto rows = readReportRows(query);
    if (!rows) {
        *error = rows.error();
        return -1;
    }
    return rows->rowCount();
}

// The bare grouped SELECTs the period reports are held against: the same
// figures per item and unit straight from the period's lines, without
// names, categories or stock.
const char *const kBareSummary =
    "SELECT d.IDTypeBarang, d.IDSatuan, SUM(IF(d.FlagBonus = '0', d.Qty, -d.Qty)) AS TerJual, "
    "SUM(IF(d.FlagBonus = '0', d.SubTotalSblmPajak, -d.SubTotalSblmPajak)) AS SubTotal "
    "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
    "WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai "
    "GROUP BY d.IDTypeBarang, d.IDSatuan HAVING TerJual > 0";
const char *const kBareGrand =
    "SELECT d.IDTypeBarang, d.IDSatuan, SUM(IF(d.FlagBonus = '0', d.Qty, 0)) AS Qty, "
    "SUM(IF(d.FlagBonus = '1', d.Qty, 0)) AS QtyRetur, SUM(IF(d.FlagBonus = '0', d.SubTotalSblmPajak, 0)) AS SubTotal, "
    "SUM(IF(d.FlagBonus = '1', d.SubTotalSblmPajak, 0)) AS SubTotalRetur "
    "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
    "WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai GROUP BY d.IDTypeBarang, d.IDSatuan";

} // namespace

class BenchReports : public QObject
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

    TestDatabase m_db{QStringLiteral("benchreports")};
    double m_scale = benchScale();
    double m_dataSeconds = 0;
    QStringList m_sizes;
    QDate m_from; // the month of the period reports (31 days)
    QDate m_to;
    QDate m_firstDay; // of the history
    QDate m_busyDay;  // the day of the day's report: the one with most notes
    QList<Result> m_results;
    QStringList m_verdicts;

    QVariantHash monthParams() const
    {
        return {{QStringLiteral("Dari"), m_from},
                {QStringLiteral("SetelahSampai"), m_to.addDays(1)},
                {QStringLiteral("DariFungsi"), m_from.toString(QStringLiteral("dd/MM/yy"))},
                {QStringLiteral("SampaiFungsi"), m_to.toString(QStringLiteral("dd/MM/yy"))}};
    }

    QList<Unit> units(const QString &sql)
    {
        QList<Unit> list;
        SqlStatement st(Session::db(), sql);
        st.bind({{QStringLiteral("Dari"), m_from}, {QStringLiteral("SetelahSampai"), m_to.addDays(1)}});
        if (!st.exec()) {
            qWarning("%s", qPrintable(st.errorText()));
            return list;
        }
        while (st.query().next())
            list.append({st.query().value(0).toInt(), st.query().value(1).toInt()});
        return list;
    }

    // Times one call of `function` per unit over the month.
    Figures calls(const QString &function, const QList<Unit> &list)
    {
        QList<double> took;
        SqlStatement st(Session::db(), QStringLiteral("SELECT %1(:i, :u, :DariFungsi, :SampaiFungsi)").arg(function));
        st.bind(QStringLiteral("DariFungsi"), m_from.toString(QStringLiteral("dd/MM/yy")));
        st.bind(QStringLiteral("SampaiFungsi"), m_to.toString(QStringLiteral("dd/MM/yy")));
        for (const Unit &u : list) {
            st.bind(QStringLiteral("i"), u.item).bind(QStringLiteral("u"), u.unit);
            QElapsedTimer timer;
            timer.start();
            if (!st.execFirst()) {
                qWarning("%s", qPrintable(st.errorText()));
                return {};
            }
            st.query().value(0);
            took << msSince(timer);
        }
        return figures(took);
    }

    void record(const QString &name, const QList<double> &took, const QString &note = {})
    {
        m_results.append({name, figures(took), note});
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
        QVERIFY2(data.history(kDays, int(kSalesNotes * m_scale), int(kPurchaseNotes * m_scale), kLines),
                 qPrintable(data.errorText()));
        QString error;
        QVERIFY2(m_db.runSql("ANALYZE TABLE MasterTypeBarang, MasterKategori, MasterSatuan, DSatuan, RelasiSatuan, "
                             "HPenjualan, DPenjualan, LaporanPenjualanHarian, HPembelian, DPembelian, "
                             "LaporanPembelianHarian;",
                             &error),
                 qPrintable(error));
        m_dataSeconds = double(timer.elapsed()) / 1000;
        for (const char *table : {"MasterTypeBarang", "DSatuan", "HPenjualan", "DPenjualan", "HPembelian", "DPembelian"})
            m_sizes << QStringLiteral("%1 %2").arg(QLatin1String(table),
                                                   scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
        m_firstDay = QDate::fromString(scalar("SELECT DATE(MIN(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        QVERIFY(m_firstDay.isValid());
        // A month in the middle of the year: 31 days from the first of the
        // seventh month.
        m_from = QDate(m_firstDay.year(), m_firstDay.month(), 1).addMonths(6);
        m_to = m_from.addDays(30);
        m_busyDay = QDate::fromString(scalar("SELECT DATE(Tanggal) AS d FROM HPenjualan GROUP BY d "
                                             "ORDER BY COUNT(*) DESC, d LIMIT 1"),
                                      Qt::ISODate);
        QVERIFY(m_busyDay.isValid());
    }

    // One function call for one item and unit over the month.
    void functionPerUnit()
    {
        const QList<Unit> sold = units(QStringLiteral(
            "SELECT DISTINCT d.IDTypeBarang, d.IDSatuan FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
            "WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai ORDER BY d.IDTypeBarang, d.IDSatuan"));
        const QList<Unit> busy = units(QStringLiteral(
            "SELECT d.IDTypeBarang, d.IDSatuan FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
            "WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai GROUP BY d.IDTypeBarang, d.IDSatuan "
            "ORDER BY COUNT(*) DESC, d.IDTypeBarang, d.IDSatuan LIMIT %1").arg(kBusyUnits));
        QVERIFY(!sold.isEmpty() && !busy.isEmpty());
        QRandomGenerator rng(13);
        QList<Unit> drawn;
        for (int i = 0; i < kDrawnUnits; ++i)
            drawn << sold.at(rng.bounded(int(sold.size())));
        // A year of lines of the busiest unit, for the note.
        const QString busiestLines = scalar(QStringLiteral("SELECT COUNT(*) FROM DPenjualan WHERE IDTypeBarang=%1 AND IDSatuan=%2")
                                                .arg(busy.first().item)
                                                .arg(busy.first().unit));
        bool drawnMet = true, busyMet = true;
        for (const char *function : {"LaporanPenjualanPerTanggal", "LaporanPenjualanPerTanggalSubTotal",
                                     "LaporanHargaTerMurahPenjualanPerTanggal", "LaporanPembelianPerTanggal",
                                     "LaporanPembelianReturKembaliPerTanggal"}) {
            calls(QLatin1String(function), drawn.mid(0, 20)); // warm
            const Figures d = calls(QLatin1String(function), drawn);
            const Figures b = calls(QLatin1String(function), busy);
            m_results.append({QStringLiteral("%1, drawn units").arg(QLatin1String(function)), d, {}});
            m_results.append({QStringLiteral("%1, busiest units").arg(QLatin1String(function)), b, {}});
            drawnMet = drawnMet && d.median < kTargetCall;
            busyMet = busyMet && b.median < kTargetCall;
        }
        m_verdicts << QStringLiteral("function call for one unit over a month, median under %1 ms: units drawn from "
                                     "the %2 sold in the month: %3; the %4 busiest (the first has %5 sales lines in "
                                     "the year): %6")
                          .arg(kTargetCall)
                          .arg(sold.size())
                          .arg(QLatin1String(verdict(drawnMet)))
                          .arg(busy.size())
                          .arg(busiestLines)
                          .arg(QLatin1String(verdict(busyMet)));
    }

    // The 31-day sales summary and "Print Grand", each against its bare
    // grouped SELECT, measured in turns so that both meet the same machine.
    void periodReportsAgainstBareSelect()
    {
        const ReportPeriod period{m_from, m_to};
        struct Case {
            const char *name;
            ReportQuery report;
            const char *bare;
        };
        const Case cases[] = {
            {"sales summary (SummaryReports::query)", SummaryReports::query(TradeSide::Sales, period), kBareSummary},
            {"sales \"Print Grand\" (TransactionReports::grand)",
             TransactionReports::grand(TradeSide::Sales, period, std::nullopt), kBareGrand},
        };
        for (const Case &c : cases) {
            const ReportQuery bare{QStringLiteral("Data"), QLatin1String(c.bare), monthParams()};
            QList<double> report, plain;
            int reportRows = 0, plainRows = 0;
            for (int i = 0; i <= kRuns; ++i) {
                QString error;
                QElapsedTimer timer;
                timer.start();
                reportRows = readRows(c.report, &error);
                const double reportMs = msSince(timer);
                QVERIFY2(reportRows >= 0, qPrintable(error));
                timer.start();
                plainRows = readRows(bare, &error);
                const double plainMs = msSince(timer);
                QVERIFY2(plainRows >= 0, qPrintable(error));
                if (i > 0) {
                    report << reportMs;
                    plain << plainMs;
                }
            }
            QCOMPARE(reportRows, plainRows);
            const Figures r = figures(report);
            const Figures b = figures(plain);
            const double ratio = b.median > 0 ? r.median / b.median : 0;
            record(QStringLiteral("31 days: %1").arg(QLatin1String(c.name)), report,
                   QStringLiteral("%1 rows").arg(reportRows));
            record(QStringLiteral("31 days: the bare grouped SELECT of its figures"), plain);
            m_verdicts << QStringLiteral("%1 under %2 ms: %3; at most %4 x the bare SELECT: %5 (ratio %6)")
                              .arg(QLatin1String(c.name))
                              .arg(kTargetPeriodReport)
                              .arg(QLatin1String(verdict(r.median < kTargetPeriodReport)))
                              .arg(kTargetRatio)
                              .arg(QLatin1String(verdict(ratio <= kTargetRatio)))
                              .arg(ratio, 0, 'f', 2);
        }
    }

    // The summary window's total label: the period functions over all
    // items (each reads the period's lines once).
    void summaryTotal()
    {
        const ReportPeriod period{m_from, m_to};
        int rows = 0;
        const QList<double> took = timedRuns(kRuns,
            [&](QString *error) { return SummaryReports::total(Session::db(), TradeSide::Sales, period, error) ? 1 : -1; },
            &rows);
        QVERIFY(!took.isEmpty());
        record(QStringLiteral("31 days: sales summary total (SummaryReports::total, two Rekap functions)"), took);
    }

    // The 31-day sales price list over every item and unit.
    void priceList()
    {
        const ReportQuery query = PriceReports::list(TradeSide::Sales, ReportPeriod{m_from, m_to});
        int rows = 0;
        const QList<double> took = timedRuns(kRuns, [&](QString *error) { return readRows(query, error); }, &rows);
        QVERIFY(!took.isEmpty());
        record(QStringLiteral("31 days: sales price list (PriceReports::list)"), took, QStringLiteral("%1 rows").arg(rows));
        m_verdicts << QStringLiteral("price list under %1 ms: %2")
                          .arg(kTargetPriceList)
                          .arg(QLatin1String(verdict(figures(took).median < kTargetPriceList)));
    }

    // The daily sales report of the busiest day.
    void dailyReport()
    {
        const ReportQuery query = TransactionReports::daily(TradeSide::Sales, m_busyDay);
        int rows = 0;
        const QList<double> took = timedRuns(kRuns, [&](QString *error) { return readRows(query, error); }, &rows);
        QVERIFY(!took.isEmpty());
        record(QStringLiteral("a day's sales report (TransactionReports::daily)"), took,
               QStringLiteral("%1 rows").arg(rows));
        m_verdicts << QStringLiteral("day's sales report under %1 ms: %2")
                          .arg(kTargetDay)
                          .arg(QLatin1String(verdict(figures(took).median < kTargetDay)));
    }

    // The turnover table over 361 days from the first day of the history.
    void turnoverOf361Days()
    {
        const QDate from = m_firstDay;
        const QDate to = from.addDays(360);
        int rows = 0;
        const QList<double> took = timedRuns(kRuns,
            [&](QString *error) {
                const auto table = Turnover::compute(Session::db(), from, to, error);
                return table ? int(table->days.size()) : -1;
            },
            &rows);
        QVERIFY(!took.isEmpty());
        record(QStringLiteral("Turnover::compute, 361 days"), took, QStringLiteral("%1 days").arg(rows));
        m_verdicts << QStringLiteral("361 days of turnover under %1 ms: %2")
                          .arg(kTargetTurnover)
                          .arg(QLatin1String(verdict(figures(took).median < kTargetTurnover)));
    }

    void cleanupTestCase()
    {
        std::printf("\nReports over %d items (%d units each), %d customers, %d suppliers; a history of %d days "
                    "(scale %.3g), %d lines a note:\n  %s\nData written in %.1f s. Period %s .. %s; day %s.\n"
                    "%d runs after one unmeasured (function calls: one per unit); ms.\n\n",
                    kItems, kUnitsPerItem, kCustomers, kSuppliers, kDays, m_scale, kLines,
                    qPrintable(m_sizes.join(QStringLiteral(", "))), m_dataSeconds,
                    qPrintable(m_from.toString(Qt::ISODate)), qPrintable(m_to.toString(Qt::ISODate)),
                    qPrintable(m_busyDay.toString(Qt::ISODate)), kRuns);
        std::printf("%-72s %9s %9s %9s\n", "case", "median", "p90", "max");
        for (const Result &r : m_results) {
            printRow(r.name, r.f);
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

QTEST_MAIN(BenchReports)
#include "bench_reports.moc"
