// Transfer files and the stock page: the sales export of 10,000 notes with
// 100,000 lines; the sales import of 1,000 notes of 20 lines against the
// same rows inserted plainly (triggers on, same run); the stock page over
// 150,000 units.
#include "benchfigures.h"
#include "salesexport.h"
#include "salesimport.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockpage.h"
#include "testdatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Runs one statement with no bound values; on failure it prints the statement and the server's
// error to stderr and returns false, so the calling QVERIFY fails at the step that broke.
bool run(const QString &statement)
{
    QString error;
    if (!execSql(Session::db(), statement, {}, &error)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(statement), qPrintable(error));
        return false;
    }
    return true;
}

// Prints median, p90 and max of the timings in one aligned line and flushes, so each figure shows
// up as soon as its test slot ends.
void report(const char *what, const QList<double> &ms)
{
    const Figures f = figures(ms);
    std::printf("%-52s median %9.1f ms  p90 %9.1f  max %9.1f  (n=%lld)\n", what, f.median, f.p90, f.max,
                static_cast<long long>(ms.size()));
    std::fflush(stdout);
}

// Wraps an int as a Decimal for the quantity and subtotal fields of the file lines built in
// salesImport.
Decimal dec(int v)
{
    return Decimal(v);
}

} // namespace

// QTest runs the private slots in declaration order: initTestCase fills the database once, then
// export, import and stock page run on that data.
class BenchTransfer : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("bench_transfer")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(run("UPDATE settingawal SET nama = 'Bench'"));
        QVERIFY(run("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1, 'PCS'), (2, 'LUSIN'), (3, 'DUS')"));
        QVERIFY(run("INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1, 'UMUM')"));
        QVERIFY(run("INSERT INTO MasterCustomer (IDCustomer, NamaLengkap) VALUES ('C0001', 'Pelanggan')"));
        // 50,000 items with three units each: 150,000 units, stock not 0.
        QVERIFY(run("INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
                    "SELECT seq, 1, CONCAT('Barang ', seq), CONCAT('K', LPAD(seq, 6, '0')) FROM seq_1_to_50000"));
        // Each of the 50,000 items gets units 1 to 3; the price is 1000 × unit + item % 97, so
        // item 100 with unit 2 costs 2000 + 3 = 2003.
        QVERIFY(run("INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga, HargaBeli, stokminimal) "
                    "SELECT b.seq, u.seq, 1000000, 1000 * u.seq + b.seq % 97, 800 * u.seq, 5 "
                    "FROM seq_1_to_50000 b, seq_1_to_3 u"));
        // 10,000 notes of 10 lines over 31 days, written without stock moves.
        QVERIFY(run("SET @TanpaGerakStok = 1"));
        // Note n falls on March 1 plus n % 31 days, at n % 600 minutes; n = 40 gives March 10,
        // 00:40. All 10,000 notes stay inside the range salesExport asks for.
        QVERIFY(run("INSERT INTO HPenjualan (IDPenjualan, IDUser, IDCustomer, Tanggal, NoBuktiToko, Total, GrandTotal) "
                    "SELECT CONCAT('PX', LPAD(seq, 8, '0')), '1', 'C0001', "
                    "'2024-03-01' + INTERVAL (seq % 31) DAY + INTERVAL (seq % 600) MINUTE, CONCAT('N', seq), 50000, 50000 "
                    "FROM seq_1_to_10000"));
        // Note n gets lines l = 1..10 with item 1 + (n×10 + l) % 50000 and unit 1 + l % 3. For n =
        // 3, l = 2 that is item 33, unit 3. Its IDPenjualan uses the same LPAD pattern as its
        // header row.
        QVERIFY(run("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon, Subtotal, "
                    "SubTotalSblmPajak, FlagBonus, HargaBeli) "
                    "SELECT CONCAT('PX', LPAD(n.seq, 8, '0')), 1 + (n.seq * 10 + l.seq) % 50000, 1 + l.seq % 3, 1000, 5, "
                    "1000, 5000, 5000, '0', 800 FROM seq_1_to_10000 n, seq_1_to_10 l"));
        // Clears the flag so the rows inserted in salesImport move stock through the line
        // triggers, as the test header says.
        QVERIFY(run("SET @TanpaGerakStok = 0"));
    }

    void salesExport()
    {
        QTemporaryDir folder;
        QDir(folder.path()).mkdir("exportpenjualan");
        QList<double> ms;
        // Five runs over the same March range; a failed run stops the slot before report prints.
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            const TransferOutcome r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 3, 1), QDate(2024, 3, 31));
            ms << msSince(t);
            QVERIFY2(r.ok(), qPrintable(r.message));
        }
        report("export: 10,000 notes, 100,000 lines", ms);
    }

    // The import against the same rows inserted plainly, both with the
    // line triggers moving stock, each over fresh notes.
    void salesImport()
    {
        // Builds 1,000 notes of 20 lines. Item codes follow the K plus six-digit pattern from
        // initTestCase: n = 1, l = 3 gives item 24, "K000024". The prefix keeps each round's note
        // IDs distinct.
        auto notes = [](const QString &prefix) {
            QVector<SalesFileNote> out;
            for (int n = 0; n < 1000; ++n) {
                SalesFileNote note;
                note.idPenjualan = prefix + QString::number(n);
                note.idUser = "1";
                note.idCustomer = "C0001";
                note.tanggal = QDate(2024, 4, 1);
                note.noBuktiToko = prefix + QString::number(n);
                for (int l = 0; l < 20; ++l) {
                    SalesFileLine line;
                    line.idSatuan = 1 + l % 3;
                    line.kodeBarang = QStringLiteral("K%1").arg(1 + (n * 20 + l) % 50000, 6, 10, QLatin1Char('0'));
                    line.qty = dec(2);
                    line.subTotalSblmPajak = dec(2000);
                    note.lines << line;
                }
                out << note;
            }
            return out;
        };
        QList<double> imports;
        QList<double> bares;
        // Each of the three rounds times the import first, then the bare inserts, over fresh IDs.
        for (int round = 0; round < 3; ++round) {
            const QVector<SalesFileNote> file = notes(QStringLiteral("I%1-").arg(round));
            QElapsedTimer t;
            t.start();
            const TransferOutcome r = SalesImport::importNotes(Session::db(), file);
            imports << msSince(t);
            QVERIFY2(r.ok(), qPrintable(r.message));

            // Bare: the same header and line rows, one INSERT per header and
            // one multi-row INSERT per note's lines, in one transaction.
            t.restart();
            SqlTransaction transaction(Session::db());
            for (int n = 0; n < file.size(); ++n) {
                // B, the round and n padded to eight digits: round 0, n = 5 gives "B000000005".
                // This cannot clash with the import's "I0-5" IDs.
                const QString id = QStringLiteral("B%1%2").arg(round).arg(n, 8, 10, QLatin1Char('0'));
                QVERIFY(execSql(Session::db(), "INSERT INTO HPenjualan (IDPenjualan, IDUser, IDCustomer, Tanggal, NoBuktiToko, "
                                               "GrandTotal) VALUES (:id, '1', 'C0001', '2024-04-01', :id, 0)",
                                {{"id", id}}));
                // The value order in rows.add must match this column list.
                RowsInsert rows(Session::db(), "DPenjualan",
                                {"IDSatuan", "IDPenjualan", "IDTypeBarang", "HargaSat", "Tax", "Qty", "DiskonPersen",
                                 "DiskonRp", "HargaStlhDiskon", "Subtotal", "SubTotalSblmPajak", "FlagBonus", "HargaBeli"});
                // Uses the same item and unit formula as the import's lines, so both sides insert
                // into the same items and units.
                for (int l = 0; l < 20; ++l)
                    rows.add({1 + l % 3, id, 1 + (n * 20 + l) % 50000, "1000", "0", "2", "0", "0", "1000", "2000", "2000",
                              "0", "800"});
                QVERIFY2(rows.exec(), qPrintable(rows.errorText()));
            }
            // The commit is inside the timed span, so its cost counts toward the bare figure.
            QVERIFY(transaction.commit());
            bares << msSince(t);
        }
        report("import: 1,000 notes of 20 lines", imports);
        report("bare inserts of the same rows (triggers on)", bares);
        // A ratio above 1 means the import took longer than the bare inserts.
        std::printf("ratio import / bare (medians): %.2f\n", figures(imports).median / figures(bares).median);
    }

    void stockPage()
    {
        QTemporaryDir folder;
        QDir(folder.path()).mkdir("export");
        QList<double> ms;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            const TransferOutcome r = StockPage::run(Session::db(), folder.path());
            ms << msSince(t);
            QVERIFY2(r.ok(), qPrintable(r.message));
        }
        report("stock page: 150,000 units", ms);
    }
};

// QTEST_GUILESS_MAIN provides a main that runs this class's test slots without a GUI application.
QTEST_GUILESS_MAIN(BenchTransfer)
#include "bench_transfer.moc"
