// What the agents hold and report, over 1,000,000 stored delivery lines of
// 200 agents (BenchData::deliveries on 50,000 items in three units each,
// 150,000 DSatuan rows), 500,000 sold and 200,000 returned lines
// (BenchData::settlements):
// - the reconciliation ("Print Grand" of the agent holdings window) for
//   all agents and for one agent (the one with the widest assortment and
//   others), the statement run and every row fetched;
// - a month of the consignment report for every agent, per note kind.
// Figures are milliseconds.

#include "agentholdings.h"
#include "benchfigures.h"
#include "consignmentkind.h"
#include "consignmentreport.h"
#include "datagen.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QTest>

#include <cstdio>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kSuppliers = 300;
constexpr int kAgents = 200;
constexpr int kHistoryNotes = 40000;
constexpr int kHistoryLines = 25;  // 1,000,000 delivery lines
constexpr int kSoldNotes = 20000;  // 500,000 sold lines
constexpr int kReturnNotes = 8000; // 200,000 returned lines
// Each timed case runs this many times, and its figures are taken over all the runs together.
constexpr int kRepeats = 5;

void printLine(const char *name, const Figures &f, qint64 rows)
{
    // The row count is cast to long long because %lld needs exactly that type, whatever type
    // qint64 is underneath.
    std::printf("%-62s median %8.1f  p90 %8.1f  max %8.1f  (%lld rows)\n", name, f.median, f.p90, f.max,
                static_cast<long long>(rows));
}

// Runs the statement and fetches every row; the time in ms, the rows in *rows.
double timed(const QString &sql, const QVariantHash &params, qint64 *rows)
{
    // The clock starts before the statement is built, so the figure covers preparing, binding,
    // executing and fetching every row.
    QElapsedTimer timer;
    timer.start();
    SqlStatement st(Session::db(), sql);
    // Parameters are bound by name, so the hash's unordered iteration does not matter.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        st.bind(it.key(), it.value());
    // A failed run returns -1, which the caller still adds to its timings, and it leaves *rows as
    // it was.
    if (!st.exec()) {
        std::printf("failed: %s\n", qPrintable(st.errorText()));
        return -1;
    }
    qint64 n = 0;
    // Rows are counted by stepping through the whole result, so fetching is part of the measured
    // time.
    while (st.query().next())
        ++n;
    *rows = n;
    return msSince(timer);
}

} // namespace

class BenchAgents : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("benchagents")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QElapsedTimer timer;
        timer.start();
        BenchData data(Session::db());
        QVERIFY2(data.units(), qPrintable(data.errorText()));
        QVERIFY2(data.categories(kCategories), qPrintable(data.errorText()));
        QVERIFY2(data.suppliers(kSuppliers), qPrintable(data.errorText()));
        QVERIFY2(data.items(kItems, kUnitsPerItem), qPrintable(data.errorText()));
        QVERIFY2(data.agents(kAgents), qPrintable(data.errorText()));
        QVERIFY2(data.deliveries(kHistoryNotes, kHistoryLines), qPrintable(data.errorText()));
        QVERIFY2(data.settlements(kSoldNotes, kReturnNotes), qPrintable(data.errorText()));
        // ANALYZE TABLE refreshes the server's index statistics after the bulk load, so the timed
        // statements are planned on the generated row counts.
        QVERIFY(execSql(Session::db(), QStringLiteral("ANALYZE TABLE HTitipan, DTitipan, HTitipanTerjual, DTitipanTerjual, "
                                                     "HKembaliTitipan, DKembaliTitipan, DSatuanAgen, DSatuan")));
        std::printf("data: %s DSatuan, %s delivery, %s sold, %s returned lines, %s holdings in %.0f s\n",
                    qPrintable(TestDatabase::scalar("SELECT COUNT(*) FROM DSatuan")),
                    qPrintable(TestDatabase::scalar("SELECT COUNT(*) FROM DTitipan")),
                    qPrintable(TestDatabase::scalar("SELECT COUNT(*) FROM DTitipanTerjual")),
                    qPrintable(TestDatabase::scalar("SELECT COUNT(*) FROM DKembaliTitipan")),
                    qPrintable(TestDatabase::scalar("SELECT COUNT(*) FROM DSatuanAgen")), msSince(timer) / 1000);
        // Every holding is what was delivered less what was sold and returned.
        QCOMPARE(TestDatabase::scalar(
                     "SELECT COUNT(*) FROM DSatuanAgen x LEFT JOIN (SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, SUM(d.Qty) q "
                     "FROM HTitipan h JOIN DTitipan d ON d.IDTitipan = h.IDTitipan GROUP BY 1, 2, 3) t USING (IDAgen, "
                     "IDTypeBarang, IDSatuan) LEFT JOIN (SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, SUM(d.Qty) q FROM "
                     "HTitipanTerjual h JOIN DTitipanTerjual d ON d.IDTitipanTerjual = h.IDTitipanTerjual GROUP BY 1, 2, 3) j "
                     "USING (IDAgen, IDTypeBarang, IDSatuan) LEFT JOIN (SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, SUM(d.Qty) q "
                     "FROM HKembaliTitipan h JOIN DKembaliTitipan d ON d.IDKembaliTitipan = h.IDKembaliTitipan GROUP BY 1, 2, 3) k "
                     "USING (IDAgen, IDTypeBarang, IDSatuan) WHERE x.Stok <> IFNULL(t.q, 0) - IFNULL(j.q, 0) - IFNULL(k.q, 0)"),
                 QStringLiteral("0"));
    }

    void reconciliation()
    {
        qint64 rows = 0;
        QList<double> all;
        for (int i = 0; i < kRepeats; ++i)
            all << timed(AgentHoldings::reconciliationSql({true, {}}), {{"idagen", QString()}}, &rows);
        printLine("reconciliation, all agents", figures(all), rows);

        // This picks the agent with the most DSatuanAgen rows. Ties go to the lowest IDAgen, so
        // every run picks the same agent.
        const QString wide = TestDatabase::scalar(
            "SELECT IDAgen FROM DSatuanAgen GROUP BY IDAgen ORDER BY COUNT(*) DESC, IDAgen LIMIT 1");
        QList<double> widest;
        for (int i = 0; i < kRepeats; ++i)
            widest << timed(AgentHoldings::reconciliationSql({false, wide}), {{"idagen", wide}}, &rows);
        // The printed row count is the one from the last repeat.
        printLine(qPrintable("reconciliation, the widest agent " + wide), figures(widest), rows);

        // These are the 20 agents with the fewest delivery notes. They come back as one
        // comma-joined string and are split, which relies on no agent ID containing a comma.
        const QStringList others = TestDatabase::scalar(
            "SELECT GROUP_CONCAT(IDAgen ORDER BY IDAgen) FROM (SELECT IDAgen FROM HTitipan GROUP BY IDAgen "
            "ORDER BY COUNT(*) LIMIT 20) x").split(',');
        QList<double> one;
        qint64 most = 0;
        for (const QString &agent : others)
            for (int i = 0; i < 3; ++i) {
                one << timed(AgentHoldings::reconciliationSql({false, agent}), {{"idagen", agent}}, &rows);
                // rows is overwritten by every call, so the largest count seen is kept for the
                // printout.
                most = std::max(most, rows);
            }
        printLine("reconciliation, one agent (20 smaller agents)", figures(one), most);
    }

    void monthReport()
    {
        // Each note kind carries its header table, which is used to find where its dates begin and
        // to label its line.
        const struct { const ConsignmentKind &kind; const char *header; } kinds[] = {
            {ConsignmentKind::delivery(), "HTitipan"},
            {ConsignmentKind::sold(), "HTitipanTerjual"},
            {ConsignmentKind::returned(), "HKembaliTitipan"},
        };
        for (const auto &k : kinds) {
            // The month starts 60 days after the kind's earliest note: a first note on day 0 puts
            // the month on days 60 to 90. The date is read back from DATE's yyyy-MM-dd text.
            const QDate start = QDate::fromString(
                TestDatabase::scalar(QStringLiteral("SELECT DATE(MIN(Tanggal)) + INTERVAL 60 DAY FROM %1").arg(k.header)),
                QStringLiteral("yyyy-MM-dd"));
            // The range runs from start to 30 days later, 31 days counted inclusively as the label
            // says. The empty last field leaves the agents unfiltered.
            const ConsignmentReport::Filter filter{start, start.addDays(30), {}};
            qint64 rows = 0;
            QList<double> ms;
            for (int i = 0; i < kRepeats; ++i)
                ms << timed(ConsignmentReport::sql(k.kind, filter), ConsignmentReport::params(filter), &rows);
            printLine(qPrintable(QStringLiteral("consignment report, 31 days, all agents: ") + k.header), figures(ms), rows);
        }
    }
};

// QTEST_MAIN supplies main, which runs the private slots in declaration order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(BenchAgents)
#include "bench_agents.moc"
