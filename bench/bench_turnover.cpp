// The turnover profit over a year of trade: 33,200 sales notes of 30 lines
// (1,000,000 sales lines, BenchData::history) over 50,000 items of three
// units each, and an expense-book row on every day. Turnover::compute for
// the window's default range (30 days) and for a whole year (361 sales
// days and more), and the window's "Show In Grid" over the year (the
// computation and the grid filled). Figures are milliseconds. Most of a
// year's time is the lookup of each line's current purchase price
// (DSatuan by item and unit, once per line); the grid itself takes a few
// milliseconds.
//
// DAGANG_BENCH_SCALE (a fraction, default 1) scales the history's notes,
// for a quick trial of the benchmark itself; the figures are for 1.

#include "benchfigures.h"
#include "datagen.h"
#include "formlabarugiomzet.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "turnover.h"
#include "windowdriver.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kSuppliers = 300;
constexpr int kCustomers = 2000;
constexpr int kDays = 365;
constexpr int kHistorySales = 33200;
// The turnover reads no purchases; a few keep the history's shape.
constexpr int kHistoryPurchases = 1000;
constexpr int kLines = 30;
constexpr int kRuns = 7;

void report(const char *what, const Figures &f)
{
    std::printf("  %-48s median %8.1f  p90 %8.1f  max %8.1f\n", what, f.median, f.p90, f.max);
}

} // namespace

class BenchTurnover : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("bench_turnover")};
    QDate m_first;
    QDate m_last;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        BenchData data(Session::db());
        QVERIFY2(data.units(), qPrintable(data.errorText()));
        QVERIFY2(data.categories(kCategories), qPrintable(data.errorText()));
        QVERIFY2(data.suppliers(kSuppliers), qPrintable(data.errorText()));
        QVERIFY2(data.customers(kCustomers), qPrintable(data.errorText()));
        QVERIFY2(data.items(kItems, kUnitsPerItem), qPrintable(data.errorText()));
        QVERIFY2(data.history(kDays, int(kHistorySales * benchScale()), kHistoryPurchases, kLines),
                 qPrintable(data.errorText()));
        m_first = QDate::fromString(TestDatabase::scalar("SELECT DATE(MIN(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        m_last = QDate::fromString(TestDatabase::scalar("SELECT DATE(MAX(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        QVERIFY(m_first.isValid() && m_last.isValid());
        QVERIFY(execSql(Session::db(),
                        "INSERT INTO Biaya SELECT 1, seq, :awal + INTERVAL seq DAY, 'Biaya harian', 0, 25000 "
                        "FROM seq_0_to_400",
                        {{QStringLiteral("awal"), m_first}}));
        QVERIFY(execSql(Session::db(), "ANALYZE TABLE HPenjualan, DPenjualan, DSatuan, Biaya"));
    }

    void figures()
    {
        QString error;
        const auto measure = [&](const QDate &from, const QDate &to, int *days) {
            QList<double> runs;
            for (int i = 0; i < kRuns; ++i) {
                QElapsedTimer timer;
                timer.start();
                const auto table = Turnover::compute(Session::db(), from, to, &error);
                runs << msSince(timer);
                if (!table)
                    return Figures{};
                *days = int(table->days.size());
            }
            return ::figures(runs);
        };
        int monthDays = 0;
        int yearDays = 0;
        const Figures month = measure(m_last.addDays(-30), m_last, &monthDays);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const Figures year = measure(m_first, m_last, &yearDays);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        ScriptedMessages messages;
        TFormLabaRugiOmzet w;
        Driver::open(&w);
        Driver::find<QDateEdit>(&w, "TanggalDari")->setDate(m_first);
        Driver::find<QDateEdit>(&w, "TanggalSampai")->setDate(m_last);
        QList<double> window;
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer timer;
            timer.start();
            Driver::find<QPushButton>(&w, "TombolShow")->click();
            window << msSince(timer);
        }
        QCOMPARE(Driver::find<QTableWidget>(&w, "Grid")->rowCount(), yearDays);
        QVERIFY(messages.shown.isEmpty());

        std::printf("\nTurnover over %s sales lines of %d days (scale %.3g), %d runs each:\n",
                    qPrintable(TestDatabase::scalar("SELECT COUNT(*) FROM DPenjualan")), kDays, benchScale(), kRuns);
        report(qPrintable(QStringLiteral("compute, 31 days (%1 sales days)").arg(monthDays)), month);
        report(qPrintable(QStringLiteral("compute, the year (%1 sales days)").arg(yearDays)), year);
        report("\"Show In Grid\", the year", ::figures(window));
    }
};

QTEST_MAIN(BenchTurnover)
#include "bench_turnover.moc"
