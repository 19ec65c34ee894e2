// Datasets read from the server: every row whatever the query's position,
// column names ignoring case, DECIMAL values as exact text all the way to
// the printed total.

#include "report.h"
#include "session.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Checks ReportDataset::fromQuery against a real table in the "report" test database. Each row
// reads the same three-row result from a different query position, then checks that exact DECIMAL
// text reaches a rendered report.
class TestReportDataset : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("report")};

    // Builds and runs the one SELECT all three tests read. It calls qFatal instead of QVERIFY
    // because QVERIFY returns from the function, which only works in a function returning void.
    QSqlQuery select(bool forwardOnly)
    {
        QSqlQuery q(Session::db());
        // Qt applies forward-only mode only when it is set before exec, so it must come first.
        q.setForwardOnly(forwardOnly);
        // ORDER BY Kode fixes the row order at A1, A2, A3, so rows 0 to 2 can be checked by index.
        if (!q.exec("SELECT Kode, Nama, Harga, Tanggal, Qty FROM UjiLaporan ORDER BY Kode"))
            qFatal("%s", qPrintable(q.lastError().text()));
        return q;
    }

private Q_SLOTS:
    // The first Harga has 18 significant digits, more than a double keeps. A2 has NULL Tanggal and
    // Qty, and A3 is a small negative amount, so the rows cover precision, nulls and sign.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("CREATE TABLE UjiLaporan (Kode VARCHAR(10), Nama VARCHAR(30), Harga DECIMAL(20,2),"
                            " Tanggal DATE, Qty INT);"
                            "INSERT INTO UjiLaporan VALUES ('A1', 'Gula', 1234567890123456.78, '2024-03-09', 2),"
                            " ('A2', 'Kopi', 0.10, NULL, NULL), ('A3', 'Teh', -0.05, '2024-12-31', 7);"));
    }

    // The three positions are: before the first row, already advanced past A1 on a forward-only
    // query, and a scrollable query sitting on the last row.
    void readsEveryRow_data()
    {
        QTest::addColumn<bool>("forwardOnly");
        QTest::addColumn<bool>("moveFirst");
        QTest::newRow("fresh forward-only") << true << false;
        QTest::newRow("forward-only checked for rows") << true << true;
        QTest::newRow("scrollable moved to the end") << false << true;
    }
    void readsEveryRow()
    {
        QFETCH(bool, forwardOnly);
        QFETCH(bool, moveFirst);
        QSqlQuery q = select(forwardOnly);
        // In the forward-only case next() has already consumed A1, yet the dataset must still hold
        // all three rows.
        if (moveFirst)
            QVERIFY(forwardOnly ? q.next() : q.last());
        const ReportDataset data = ReportDataset::fromQuery(q);
        // Column names keep the case they had in the SELECT, while value() looks them up in any
        // case.
        QCOMPARE(data.columns(), QStringList({"Kode", "Nama", "Harga", "Tanggal", "Qty"}));
        QCOMPARE(data.rowCount(), 3);
        QCOMPARE(data.value(0, "kode").toString(), QString("A1"));
        QCOMPARE(data.value(2, "KODE").toString(), QString("A3"));
        // DECIMAL arrives as the server's text, never through double.
        QCOMPARE(data.value(0, "harga").typeId(), int(QMetaType::QString));
        // A double would not keep ".78" on a number this large, so this text shows that the value
        // never went through double.
        QCOMPARE(data.value(0, "harga").toString(), QString("1234567890123456.78"));
        QCOMPARE(data.value(0, "tanggal").toDate(), QDate(2024, 3, 9));
        QVERIFY(data.value(1, "Tanggal").isNull());
        QCOMPARE(data.value(0, "Qty").toInt(), 2);
        // A row past the last one and an unknown column both give an invalid QVariant, which is
        // distinct from the null QVariant of A2's Tanggal.
        QVERIFY(!data.value(3, "Kode").isValid());
        QVERIFY(!data.value(0, "TidakAda").isValid());
    }

    // A query that was never executed has no record, so the dataset is empty with no columns.
    void inactiveQueryGivesNothing()
    {
        QSqlQuery q(Session::db());
        const ReportDataset data = ReportDataset::fromQuery(q);
        QCOMPARE(data.columnCount(), 0);
        QVERIFY(data.isEmpty());
    }

    // Sum([Harga]) is 1234567890123456.78 + 0.10 - 0.05 = 1234567890123456.83. Sum([Qty] *
    // [Harga]) is 2 × 1234567890123456.78 + 0 (NULL Qty counts as zero) + 7 × -0.05 =
    // 2469135780246913.21, which prints unformatted as a comma decimal without grouping.
    void totalsStayExact()
    {
        auto t = ReportTemplate::parse("dataset Data\n"
                                       "  band detail\n"
                                       "    text w=20 : [kode]\n"
                                       "    text x=20 w=60 align=right format=money : [harga]\n"
                                       "    text x=80 w=30 : Format([tanggal], \"dd/MM/yyyy\")\n"
                                       "  end\n"
                                       "end\n"
                                       "band summary\n"
                                       "  text x=20 w=60 align=right format=money : Sum([Harga])\n"
                                       "  text x=80 w=30 : Sum([Qty] * [Harga])\n"
                                       "end\n",
                                       "Laporan/Uji.frf");
        QVERIFY2(t, qPrintable(t.error()));
        QSqlQuery q = select(true);
        Report report(*t);
        // The name "Data" must match the template's dataset block for its detail band to repeat
        // over these rows.
        report.addDataset("Data", ReportDataset::fromQuery(q));
        const auto r = report.render();
        QVERIFY2(r, qPrintable(r.error()));
        // Items in a band are separated by tabs and bands end with a newline. A2's NULL date
        // formats to nothing, which leaves its line ending in a tab.
        QCOMPARE(r->text(), QString("A1\t1.234.567.890.123.456,78\t09/03/2024\n"
                                    "A2\t0,10\t\n"
                                    "A3\t-0,05\t31/12/2024\n"
                                    "1.234.567.890.123.456,83\t2469135780246913,21\n"));
    }
};

QTEST_GUILESS_MAIN(TestReportDataset)
#include "test_reportdataset.moc"
