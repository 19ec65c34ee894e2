// Server-side figures: document numbers under a saving transaction, the
// master list over a large table (open and position on the last record),
// the customer list with its subqueries likewise, and the stock value
// report over a large catalogue.

#include "formjabatan.h"
#include "formpelanggan.h"
#include "mainreports.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QTest>

// Qt Test benchmark whose private slots run as cases in declaration order; all of them share the
// database held by m_db, so rows written by one case stay for the later ones.
class BenchDatabase : public QObject
{
    Q_OBJECT
    TestDatabase m_db{"bench"};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // 20,000 positions and 20,000 item units.
        QString error;
        // Each recursive CTE counts 1 to 20000, past the server's default recursion limit, so the
        // session limit is raised first. Names are zero-padded to six digits, so "Jabatan 020000"
        // sorts last. Item i gets category 1 + i % 50 (item 49 → 50, item 50 → 1) and stock 1 + i
        // % 90.
        QVERIFY2(m_db.runSql(R"SQL(
            SET SESSION max_recursive_iterations = 30000;
            INSERT INTO MasterJabatan (Jabatan, Wewenang)
              WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
              SELECT CONCAT('Jabatan ', LPAD(i, 6, '0')), '1010101010' FROM n;
            INSERT INTO MasterSatuan VALUES (1, 'PCS');
            INSERT INTO MasterKategori (IDKategori, Kategori) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
              SELECT i, CONCAT('Kategori ', i) FROM n;
            INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, KodeBarang, TypeBarang, KenaPajak)
              WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
              SELECT i, 1 + i % 50, CONCAT('B', LPAD(i, 6, '0')), CONCAT('Barang ', i), '0' FROM n;
            INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Berat, Harga, HargaBeli, Stok, stokminimal)
              WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
              SELECT i, 1, '', 1, 1000 + i, 750.25 + i, 1 + i % 90, 0 FROM n;
        )SQL", &error), qPrintable(error));
        Session::setProgramFolder(TestDatabase::programDir());
    }

    void documentNumberInASavingTransaction()
    {
        // Each iteration opens a transaction, takes one number from BuatNotaJual and commits, so
        // the measured time includes the commit.
        QBENCHMARK {
            SqlTransaction t(Session::db());
            SqlStatement st(Session::db(), "SELECT BuatNotaJual()");
            QVERIFY(st.execFirst());
            QVERIFY(t.commit());
        }
    }

    void masterListOpenAndPositionOnLast()
    {
        ScriptedMessages messages;
        TFormJabatan w;
        // Each iteration reopens the list, moves to the first row and then to the last position
        // found by name, so every pass travels the whole list. row > 0 fails the case if the
        // lookup misses or lands on the first row.
        QBENCHMARK {
            w.reopenList();
            w.list()->setCurrentRow(0);
            const int row = w.list()->findRow("Jabatan", "Jabatan 020000");
            QVERIFY(row > 0);
            w.list()->setCurrentRow(row);
        }
    }

    // The customer list with its branch and route subqueries over 20,000
    // customers, each with a branch and one of 50 routes. The rows are
    // written once, however often the benchmark runs this function.
    void customerListOpenAndPositionOnLast()
    {
        QString error;
        // Route i runs from city 1 to city i + 1, which is why 51 cities are written for 50
        // routes. Customer i takes route i % 51 (customer 51 → 0, customer 50 → 50) and branch 1 +
        // i % 2, alternating between branches 1 and 2.
        QVERIFY2(m_db.runSql(R"SQL(
            SET SESSION max_recursive_iterations = 30000;
            INSERT IGNORE INTO MasterCabang (idcabang, namacabang) VALUES (2, 'Selatan');
            INSERT IGNORE INTO MasterProvinsi VALUES (1, 'Jawa Timur');
            INSERT IGNORE INTO MasterKota WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 51)
              SELECT i, CONCAT('Kota ', i), 1 FROM n;
            INSERT IGNORE INTO MasterExpedisi VALUES (1, 'Cepat', '');
            INSERT IGNORE INTO RutePengiriman (idrutepengiriman, idexpedisi, idkotaasal, idkotatujuan, hargaperkilo)
              WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
              SELECT i, 1, 1, i + 1, 1000 + i FROM n;
            INSERT IGNORE INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, idrutepengiriman, idcabang)
              WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
              SELECT LPAD(i, 5, '0'), CONCAT('Pelanggan ', LPAD(i, 6, '0')), 'Jl. Raya', i % 51, 1 + i % 2 FROM n;
        )SQL", &error), qPrintable(error));
        // Created before the form, so messages raised while it opens and while the list is
        // reopened are recorded in its shown list.
        ScriptedMessages messages;
        TFormPelanggan w;
        QBENCHMARK {
            w.reopenList();
            w.list()->setCurrentRow(0);
            const int row = w.list()->findRow("NamaLengkap", "Pelanggan 020000");
            QVERIFY(row > 0);
            w.list()->setCurrentRow(row);
        }
        // Fails the case if any message was shown during the benchmark.
        QVERIFY(messages.shown.isEmpty());
    }

    void stockValueReportOverTwentyThousandUnits()
    {
        // Measured a single time: the report is prepared and then rendered, each result checked
        // for an error, and the page count is printed alongside the timing.
        QBENCHMARK_ONCE {
            const auto report = MainReports::prepareStockValueReport();
            QVERIFY2(report, qPrintable(report.error()));
            const auto rendered = report->render();
            QVERIFY2(rendered, qPrintable(rendered.error()));
            qInfo("pages: %d", rendered->pageCount());
        }
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(BenchDatabase)
#include "bench_database.moc"
