// The sales store and queries on a real server: what a saved note leaves
// (header, lines with their purchase price, stock both ways, card and daily
// report rows), refusals, a failure that leaves nothing, a deleted note
// reversed, and the note numbers and last prices the window proposes.

#include "masterdata.h"
#include "salesfixture.h"
#include "salesqueries.h"
#include "salesstore.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "testvalues.h"

#include <QTest>

namespace {

// Shortcut to TestDatabase::scalar: each check compares the text the server returns for one value,
// hence decimals written as "9.00" and lists built with GROUP_CONCAT.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

using SalesFixture::line;
using SalesFixture::saved;

// Every test's note gets the same timestamp and proof number, for customer 00001 unless another is
// given; the checks on Tanggal expect exactly this timestamp.
SalesNote note(QVector<SalesLine> lines, QVector<SalesLine> returned = {}, const QString &customer = "00001")
{
    return SalesFixture::note(QDateTime(QDate(2026, 12, 10), QTime(14, 30, 5)), "PJB0001/12/26", std::move(lines),
                              std::move(returned), customer);
}

// One item-and-unit's stock card in the order the rows were written, each row joined as
// Jenis|NoNota|Keterangan|Masuk|Keluar|SisaStok so a whole movement compares as one string.
QStringList card(int item, int unit)
{
    return TestDatabase::rows("SELECT CONCAT_WS('|', Jenis, NoNota, Keterangan, Masuk, Keluar, SisaStok) FROM KartuStok "
                              "WHERE IDTypeBarang=:i AND IDSatuan=:u ORDER BY IDKartuStok",
                              {{"i", item}, {"u", unit}});
}

} // namespace

class TestSalesStore : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("salesstore")};

private Q_SLOTS:
    // Master data is written once: units 1 and 2, branch 12 whose lastclose is TUTUP, customers
    // 00001 and 00002 of that branch, and items 7 and 8; item 8 gets no row for unit 2, which
    // failureLeavesNothing relies on.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "MINUMAN")
                     .row("MasterCabang", {{"idcabang", 12}, {"namacabang", "CABANG 12"}, {"lastclose", "TUTUP"}})
                     .customer("00001", "TOKO BERKAH", {{"Alamat", "Jl. Pasar 3"}, {"BatasPelunasan", 14}, {"Flag", "0"}, {"idcabang", 12}})
                     .customer("00002", "TOKO LAIN", {{"Alamat", ""}, {"BatasPelunasan", 0}, {"Flag", "0"}, {"idcabang", 12}})
                     .item(7, 1, "AQUA 600", "A001").item(8, 1, "TEH BOTOL", "T001")
                     .itemUnit(7, 1, {{"HargaBeli", 900}, {"Harga", 1500}, {"HargaGrosir", 1400}})
                     .itemUnit(7, 2, {{"HargaBeli", 20000}, {"Harga", 36000}, {"HargaGrosir", 33000}})
                     .itemUnit(8, 1, {{"HargaBeli", 500}, {"Harga", 800}, {"HargaGrosir", 750}})
                     .write(&error),
                 qPrintable(error));
    }
    // Before each test the note, line, card and daily report tables are emptied and every DSatuan
    // stock set to 10, so the three rows sum to 30; the Jual number counter is not reset.
    void init()
    {
        QVERIFY(m_db.runSql("DELETE FROM HPenjualan; DELETE FROM DPenjualan; DELETE FROM KartuStok; "
                            "DELETE FROM LaporanPenjualanHarian; UPDATE DSatuan SET Stok=10"));
    }

    // A sold line goes out, a line taken back comes in: one card row each,
    // the stock read back after each change, dated by the note.
    void soldAndReturnedLinesMoveStock()
    {
        // Sold: 3 at 10.000, which with its last two arguments comes to 8.500 each; taken back: 2
        // at 5.000.
        const QString id = saved(note({line(7, 1, "10.000", "3", "10", "500")}, {line(7, 1, "5.000", "2")}));
        QVERIFY(!id.isEmpty());
        // The sale comes first as Jenis 2, 3 out and 10−3=7 left; then the return as Jenis 4, 2 in
        // and 7+2=9.
        QCOMPARE(card(7, 1), (QStringList{QStringLiteral("2|%1|TOKO BERKAH|0.00|3.00|7.00").arg(id),
                                           QStringLiteral("4|%1|TOKO BERKAH|2.00|0.00|9.00").arg(id)}));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("9.00"));
        // The card rows carry the note's own time, not the time of saving.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT Tanggal) FROM KartuStok"), QStringLiteral("2026-12-10 14:30:05"));
        // One daily report row per line, each with the stock left after that line.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(SisaStok ORDER BY SisaStok) FROM LaporanPenjualanHarian"),
                 QStringLiteral("7.00,9.00"));
        // Both lines keep the unit's purchase price 900 from master data and the returned line is
        // stored with flag 1; subtotals are 3×8.500=25.500 and 2×5.000=10.000.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',FlagBonus,Qty,HargaStlhDiskon,SubTotalSblmPajak,Subtotal,HargaBeli) "
                        "ORDER BY IDDPenjualan) FROM DPenjualan"),
                 QStringLiteral("0:3.00:8500.00:25500.00:25500.00:900.00,1:2.00:5000.00:10000.00:10000.00:900.00"));
        // The header nets the return off the sale: 25.500−10.000=15.500.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Total,GrandTotal,Tanggal) FROM HPenjualan"),
                 QStringLiteral("15500.00|15500.00|2026-12-10 14:30:05"));
    }

    // Grand total is 100.000 plus expedition 3×2.500=7.500, giving 107.500; on credit the
    // remainder is 107.500−25.000=82.500 and due date and remark are kept, in cash down payment
    // and remainder are zero, the remark empty and the due date the note's own.
    void headerValues_data()
    {
        QTest::addColumn<bool>("credit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("credit") << true << "1|25000.00|82500.00|2026-12-24|tempo|107500.00|7500.00";
        QTest::newRow("cash") << false << "0|0.00|0.00|2026-12-10||107500.00|7500.00";
    }
    void headerValues()
    {
        QFETCH(bool, credit);
        SalesNote n = note({line(8, 1, "100.000", "1")});
        n.kredit = credit;
        n.uangMuka = num("25.000");
        n.batasTanggal = QDate(2026, 12, 24);
        n.keterangan = QStringLiteral("tempo");
        n.kaliExpedisi = num("3");
        n.hargaExpedisiPer = num("2.500");
        n.keteranganExpedisi = QStringLiteral("jne - bandung");
        n.recompute();
        QVERIFY(!saved(n).isEmpty());
        QTEST(scalar("SELECT CONCAT_WS('|',BayarKredit,UangMuka,Sisa,BatasTanggal,Keterangan,GrandTotal,totalexpedisi) "
                     "FROM HPenjualan"), "expected");
        // The expedition remark is stored upper-cased.
        QCOMPARE(scalar("SELECT keteranganexpedisi FROM HPenjualan"), QStringLiteral("JNE - BANDUNG"));
    }

    // Credit is refused for the walk-in code 00000 and for a code with no customer row; a down
    // payment of 1.000,01 on a 1.000 note is refused as above the total.
    void refusals_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("downPayment");
        QTest::addColumn<QString>("message");
        QTest::newRow("walk-in on credit") << "00000" << "0" << SalesStore::kNamelessCredit;
        QTest::newRow("unknown on credit") << "00009" << "0" << SalesStore::kNamelessCredit;
        QTest::newRow("down payment above total") << "00001" << "1.000,01" << SalesStore::kDownPaymentTooHigh;
    }
    void refusals()
    {
        QFETCH(QString, customer);
        QFETCH(QString, downPayment);
        SalesNote n = note({line(8, 1, "1.000", "1")}, {}, customer);
        n.kredit = true;
        // Parsed from the row's text, so "1.000,01" is one hundredth above the line's 1.000.
        n.uangMuka = *NumberText::parse(downPayment);
        const SalesStore::Result r = SalesStore::save(Session::db(), n);
        QVERIFY(!r.ok);
        QTEST(r.error, "message");
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));
    }

    // The second line's unit has no row: the server refuses its stock and
    // nothing of the note remains, not even the first line's movement.
    void failureLeavesNothing()
    {
        // The Jual counter is read first to show that a failed save uses no number.
        const QString counter = scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Jual'");
        // Item 7 in unit 1 alone would succeed; the second line asks for unit 2 of item 8, which
        // has no DSatuan row.
        const SalesStore::Result r = SalesStore::save(Session::db(), note({line(7, 1, "1.000", "2"), line(8, 2, "1.000", "1")}));
        QVERIFY(!r.ok);
        for (const char *table : {"HPenjualan", "DPenjualan", "KartuStok", "LaporanPenjualanHarian"})
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), QStringLiteral("0"));
        // Three rows at 10 each: the 2 taken by the first line came back.
        QCOMPARE(scalar("SELECT SUM(Stok) FROM DSatuan"), QStringLiteral("30.00"));
        QCOMPARE(scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Jual'"), counter);
    }

    // Only the header row is deleted, by plain SQL; the reversal checked below is done by the
    // server in response.
    void deletingANoteReversesIt()
    {
        // 4 of item 7 sold and 1 of item 8 taken back, so after saving the stocks are 6 and 11.
        const QString id = saved(note({line(7, 1, "1.000", "4")}, {line(8, 1, "800", "1")}));
        QVERIFY(!id.isEmpty());
        QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM HPenjualan WHERE IDPenjualan=:id"), {{"id", id}}));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Stok) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("10.00"));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=8"), QStringLiteral("10.00"));
        // Jenis 7 "Edit Jual" puts the 4 sold back in (6+4=10), Jenis 9 "Edit Retur Jual" takes
        // the returned 1 out again (11−1=10).
        QCOMPARE(card(7, 1).last(), QStringLiteral("7|%1|Edit Jual|4.00|0.00|10.00").arg(id));
        QCOMPARE(card(8, 1).last(), QStringLiteral("9|%1|Edit Retur Jual|0.00|1.00|10.00").arg(id));
        // The reversal rows are dated on the server's current date, not on the note's date.
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE Jenis IN (7,9) AND DATE(Tanggal)=CURDATE()"), QStringLiteral("2"));
        for (const char *table : {"DPenjualan", "LaporanPenjualanHarian"})
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), QStringLiteral("0"));
    }

    // The proposal is PJB, four digits and the server's current month and year: 0001 while no note
    // carries this month's suffix, then one above the highest; PJB0950/01/99 and XJB0990 do not
    // count, so 0009 gives 0010, whatever date the notes themselves have.
    void monthNumbers()
    {
        const QString month = scalar("SELECT DATE_FORMAT(NOW(), '%m/%y')");
        QCOMPARE(*SalesQueries::monthNoBukti(Session::db(), nullptr), QStringLiteral("PJB0001/") + month);
        SalesNote n = note({line(8, 1, "1.000", "1")});
        for (const QString &number : {QStringLiteral("PJB0009/") + month, QStringLiteral("PJB0950/01/99"),
                                      QStringLiteral("XJB0990/") + month}) {
            n.noBuktiToko = number;
            QVERIFY(!saved(n).isEmpty());
        }
        QCOMPARE(*SalesQueries::monthNoBukti(Session::db(), nullptr), QStringLiteral("PJB0010/") + month);
    }

    // A branch number is P, the customer's branch id, its lastclose and four digits:
    // P12-TUTUP-0001 before any note.
    void branchNumbers()
    {
        QCOMPARE(*SalesQueries::branchNoBukti(Session::db(), QStringLiteral("00001"), nullptr),
                 QStringLiteral("P12-TUTUP-0001"));
        SalesNote n = note({line(8, 1, "1.000", "1")}, {}, QStringLiteral("00002"));
        n.noBuktiToko = QStringLiteral("P12-TUTUP-0041");
        QVERIFY(!saved(n).isEmpty());
        // Same branch but another middle segment, which must not raise the count.
        n.noBuktiToko = QStringLiteral("P12-LAMA0-0077");
        QVERIFY(!saved(n).isEmpty());
        // Any customer of the branch counts.
        QCOMPARE(*SalesQueries::branchNoBukti(Session::db(), QStringLiteral("00001"), nullptr),
                 QStringLiteral("P12-TUTUP-0042"));
        // The walk-in code has no customer row, hence no branch and no number.
        QVERIFY(!SalesQueries::branchNoBukti(Session::db(), QStringLiteral("00000"), nullptr));
    }

    // The last price is the same item in the same unit, never another unit's.
    void lastPriceIsPerUnit()
    {
        SalesNote earlier = note({line(7, 1, "1.500", "1")});
        // Three days back, so the unit-2 note saved next is the more recent one.
        earlier.tanggal = earlier.tanggal.addDays(-3);
        QVERIFY(!saved(earlier).isEmpty());
        // Unit 2 at 36.000, which with its last two arguments ends at 35.000.
        QVERIFY(!saved(note({line(7, 2, "36.000", "1", "0", "1.000")})).isEmpty());
        // Unit 1 keeps 1.500 although a later note sold the item in unit 2.
        QCOMPARE(NumberText::plain(*SalesQueries::lastPrice(Session::db(), "00001", 7, 1, nullptr)), QStringLiteral("1500"));
        QCOMPARE(NumberText::plain(*SalesQueries::lastPrice(Session::db(), "00001", 7, 2, nullptr)), QStringLiteral("35000"));
        // Customer 00002 never bought item 7, so no price is proposed.
        QVERIFY(!SalesQueries::lastPrice(Session::db(), "00002", 7, 1, nullptr));
    }
};

QTEST_GUILESS_MAIN(TestSalesStore)
#include "test_salesstore.moc"
