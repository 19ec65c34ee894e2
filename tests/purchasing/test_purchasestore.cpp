// The purchase store on a real server: what a saved note leaves behind
// (header, lines, stock, card rows, daily report rows, HargaBeli, Gantung),
// a failure that leaves nothing, and what deleting a note reverses.

#include "masterdata.h"
#include "purchasefixture.h"
#include "purchasequeries.h"
#include "purchasestore.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "testvalues.h"

#include <QTest>

namespace {

// Shorthand for TestDatabase::scalar, so each assertion is one SQL string compared with the text
// it should read back.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

using PurchaseFixture::line;
using PurchaseFixture::saved;

// Adds the supplier's document number "SJ-77" to every note this file saves.
PurchaseNote note(const QDate &date, QVector<PurchaseLine> lines, QVector<PurchaseLine> returned = {})
{
    PurchaseNote n = PurchaseFixture::note(date, "PB0001/12/26", std::move(lines), std::move(returned));
    n.noBuktiSupplier = QStringLiteral("SJ-77");
    return n;
}

// The card rows of an item and unit as "kind|note|remark|in|out|rest".
QStringList card(int item, int unit)
{
    // Unlike the correction test, the columns are not concatenated in SQL. The expected strings
    // show rows() joining them with '|', and here NoNota is included.
    return TestDatabase::rows("SELECT Jenis, NoNota, Keterangan, Masuk, Keluar, SisaStok FROM KartuStok "
                              "WHERE IDTypeBarang=:i AND IDSatuan=:u ORDER BY IDKartuStok",
                              {{"i", item}, {"u", unit}});
}

} // namespace

class TestPurchaseStore : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("purchasestore")};
    const QDate m_day{2026, 12, 10};

private Q_SLOTS:
    // Only items 7 and 8. Item 8 has only unit 1, which is what makes a line for item 8 in unit 2
    // fail.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "MINUMAN")
                     .supplier("00001", "PT SUMBER AIR", {{"Flag", "0"}})
                     .item(7, 1, "AQUA 600", "A001").item(8, 1, "TEH BOTOL", "T001")
                     .itemUnit(7, 1).itemUnit(7, 2).itemUnit(8, 1)
                     .write(&error),
                 qPrintable(error));
    }
    void init()
    {
        // Every unit opens with Stok 10, Gantung 0 and HargaBeli 0, so the three units sum to 30
        // stock.
        QVERIFY(m_db.runSql("DELETE FROM HPembelian; DELETE FROM DPembelian; DELETE FROM KartuStok; DELETE FROM LaporanPembelianHarian;"
                            "UPDATE DSatuan SET Stok=10, Gantung=0, HargaBeli=0"));
    }

    void regularLineMovesStockOnTheServer()
    {
        // Price 2000, quantity 5, 10% and 100 off. Stock goes 10+5 = 15.
        const QString id = saved(note(m_day, {line(7, 1, "2.000", "5", "10", "100")}));
        QVERIFY(!id.isEmpty());
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("15.00"));
        QCOMPARE(card(7, 1), QStringList{QStringLiteral("1|%1|PT SUMBER AIR|5.00|0.00|15.00").arg(id)});
        QCOMPARE(scalar("SELECT DATE(Tanggal) FROM KartuStok"), QStringLiteral("2026-12-10"));
        QCOMPARE(scalar("SELECT CONCAT(NotaBeli,'|',KodeTypeBarang,'|',KodeSatuan,'|',SisaStok) FROM LaporanPembelianHarian"),
                 QStringLiteral("%1|7|1|15.00").arg(id));
        // 2.000 less 10% less 100 = 1.700 per unit.
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("1700.00"));
        // 2000 − 200 − 100 = 1700 per unit, and 5 × 1700 gives the subtotal of 8500. FlagBonus 0
        // marks a regular line.
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(HargaStlhDiskon,'|',Subtotal,'|',FlagBonus) FROM DPembelian")),
                 QStringLiteral("1700.00|8500.00|0"));
    }

    void returnedOnlyNoteSendsGoodsBack()
    {
        // A returned-only note: stock goes 10−3 = 7 and Gantung 0+3 = 3. The card records the
        // return as −3 in, not 3 out.
        const QString id = saved(note(m_day, {}, {line(7, 1, "1.000", "3")}));
        QVERIFY(!id.isEmpty());
        QCOMPARE(scalar("SELECT CONCAT(Stok,'|',Gantung) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("7.00|3.00"));
        QCOMPARE(card(7, 1), QStringList{QStringLiteral("1|%1|PT SUMBER AIR|-3.00|0.00|7.00").arg(id)});
        QCOMPARE(scalar("SELECT SisaStok FROM LaporanPembelianHarian"), QStringLiteral("7.00"));
        // The totals are −3 × 1000 = −3000, and FlagBonus 1 marks the returned line.
        QCOMPARE(scalar("SELECT CONCAT(Total,'|',GrandTotal,'|',FlagBonus) FROM HPembelian JOIN DPembelian USING (IDPembelian)"),
                 QStringLiteral("-3000.00|-3000.00|1"));
    }

    void mixedNoteLowersGantungOnly()
    {
        // Gantung of item 8 starts at 4, and the mixed note's 3 returned lower it to 1 while its
        // stock stays 10.
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Gantung=4 WHERE IDTypeBarang=8"));
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "2")}, {line(8, 1, "500", "3")}));
        QVERIFY(!id.isEmpty());
        QCOMPARE(scalar("SELECT CONCAT(Stok,'|',Gantung) FROM DSatuan WHERE IDTypeBarang=8 AND IDSatuan=1"),
                 QStringLiteral("10.00|1.00"));
        QCOMPARE(card(8, 1), QStringList{QStringLiteral("1|%1|Gantung Kurang|0.00|0.00|10.00").arg(id)});
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("12.00"));
        // Returned lines keep HargaBeli; the total subtracts them.
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=8"), QStringLiteral("0.00"));
        // 2 × 1000 − 3 × 500 = 500.
        QCOMPARE(scalar("SELECT Total FROM HPembelian"), QStringLiteral("500.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM LaporanPembelianHarian"), QStringLiteral("2"));
    }

    void headerValues_data()
    {
        QTest::addColumn<bool>("credit");
        QTest::addColumn<QString>("expected");
        // Credit: 10 × 100000 = 1000000, Sisa 1000000 − 250000 = 750000, and the due date is m_day
        // + 30. Cash: the down payment and Sisa are stored as 0, the due date is the note date,
        // and the remark is stored empty.
        QTest::newRow("credit") << true << "1|250000.00|750000.00|2027-01-09|tempo 30 hari|1000000.00";
        QTest::newRow("cash") << false << "0|0.00|0.00|2026-12-10||1000000.00";
    }
    void headerValues()
    {
        QFETCH(bool, credit);
        PurchaseNote n = note(m_day, {line(7, 1, "100.000", "10")});
        n.kredit = credit;
        n.uangMuka = num("250.000");
        n.batasTanggal = m_day.addDays(30);
        n.keterangan = QStringLiteral("tempo 30 hari");
        QVERIFY(!saved(n).isEmpty());
        QTEST(scalar("SELECT CONCAT_WS('|',BayarKredit,UangMuka,Sisa,BatasTanggal,Keterangan,GrandTotal) FROM HPembelian"),
              "expected");
    }

    void discountAndTaxAreStored()
    {
        // 500000 less the returned 50000 gives Total 450000. The stored GrandTotal is 450000 −
        // 45000 + 40500 = 445500, the tax being 10% of 405000.
        PurchaseNote n = note(m_day, {line(7, 1, "500.000", "1")}, {line(8, 1, "50.000", "1")});
        n.diskonPersen = num("10");
        n.diskonRp = num("45.000");
        n.pajakPersen = num("10");
        n.recompute();
        QVERIFY(!saved(n).isEmpty());
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Total,DiskonPersen,DiskonRp,PajakPersen,TOTALPAJAK,GrandTotal) FROM HPembelian"),
                 QStringLiteral("450000.00|10.00|45000.00|10.00|40500.00|445500.00"));
    }

    // The second line names a unit the item does not have: the server
    // refuses its stock movement and the whole note goes.
    void failureAtTheSecondLineLeavesNothing()
    {
        // Read before the failing save, so a failure is shown not to use up a document number.
        const QString counter = scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Beli'");
        const PurchaseStore::Result r = PurchaseStore::save(
            Session::db(), note(m_day, {line(7, 1, "1.000", "2"), line(8, 2, "1.000", "1")}));
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("tidak mempunyai satuan")), qPrintable(r.error));
        for (const char *table : {"HPembelian", "DPembelian", "KartuStok", "LaporanPembelianHarian"})
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), QStringLiteral("0"));
        // 30 = three units at 10: the first line's +2 did not remain.
        QCOMPARE(scalar("SELECT SUM(Stok) FROM DSatuan"), QStringLiteral("30.00"));
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("0.00"));
        QCOMPARE(scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Beli'"), counter);
    }

    void creditWithTheNamelessSupplierIsRefused()
    {
        PurchaseNote n = note(m_day, {line(7, 1, "1.000", "2")});
        // Supplier "00000" has no name. Credit is refused for it, while the same note as cash is
        // saved.
        n.idSupplier = QStringLiteral("00000");
        n.kredit = true;
        const PurchaseStore::Result r = PurchaseStore::save(Session::db(), n);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, QStringLiteral("Supplier tanpa nama tidak bisa melakukan pembayaran secara kredit!!!"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
        n.kredit = false;
        QVERIFY(!saved(n).isEmpty());
    }

    // Deleting a header deletes its lines through the server: their stock
    // goes out again as kind 6 dated now, the report rows go, and HargaBeli
    // returns to the latest purchase that remains.
    void deletingANoteReversesIt()
    {
        // The first note has 4 of item 7 at 1000, dated five days back. The later one has 6 at
        // 1200 plus a returned line of item 8. Stock is 10+4+6 = 20, and HargaBeli comes from the
        // later note.
        const QString first = saved(note(m_day.addDays(-5), {line(7, 1, "1.000", "4")}));
        const QString later = saved(note(m_day, {line(7, 1, "1.200", "6")}, {line(8, 1, "500", "1")}));
        QVERIFY(!first.isEmpty() && !later.isEmpty());
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("1200.00"));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("20.00"));

        // A plain DELETE of the header. The server takes the 6 out (20−6 = 14) as kind 6 "Edit
        // Beli", dated today, and HargaBeli falls back to the first note's 1000.
        QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM HPembelian WHERE IDPembelian=:id"), {{"id", later}}));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("14.00"));
        QCOMPARE(card(7, 1).last(), QStringLiteral("6|%1|Edit Beli|0.00|6.00|14.00").arg(later));
        QCOMPARE(scalar("SELECT DATE(Tanggal) = CURDATE() FROM KartuStok WHERE Jenis=6"), QStringLiteral("1"));
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("1000.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DPembelian WHERE IDPembelian='%1'").arg(later)), QStringLiteral("0"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM LaporanPembelianHarian WHERE NotaBeli='%1'").arg(later)),
                 QStringLiteral("0"));
        // The returned-goods line is the program's to reverse, not the trigger's.
        QCOMPARE(card(8, 1).size(), 1);

        // With no purchase left, HargaBeli stays where it was.
        QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM HPembelian WHERE IDPembelian=:id"), {{"id", first}}));
        // The first note's 4 go out (14−4 = 10), and HargaBeli keeps 1000.
        QCOMPARE(scalar("SELECT CONCAT(Stok,'|',HargaBeli) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("10.00|1000.00"));
    }

    // Same date: the later note key wins.
    void latestPurchaseByDateThenKey()
    {
        // A note dated a day earlier does not replace the price of one dated m_day. A later note
        // on the same date does, because its key is higher.
        QVERIFY(!saved(note(m_day, {line(7, 2, "9.000", "1")})).isEmpty());
        QVERIFY(!saved(note(m_day.addDays(-1), {line(7, 2, "7.000", "1")})).isEmpty());
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=2"), QStringLiteral("9000.00"));
        QVERIFY(!saved(note(m_day, {line(7, 2, "9.500", "1")})).isEmpty());
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=2"), QStringLiteral("9500.00"));
    }

    // Whichever way the notes come (the newest note, one dated back, one on
    // the same date, a unit twice on one note), each unit's HargaBeli after
    // a save is what GetHargaBeli makes of all its lines.
    void purchasePriceIsTheLatestLinesPrice_data()
    {
        QTest::addColumn<QList<int>>("dayOffsets");        // one note per entry, days from m_day
        QTest::addColumn<QList<QStringList>>("noteLines"); // "item/unit/price" per line
        QTest::addColumn<QStringList>("expected");         // "item/unit/HargaBeli"
        // Item 8 unit 1 is never bought and stays at the 0.00 init set.
        QTest::newRow("newest note") << QList<int>{0} << QList<QStringList>{{"7/1/1.000", "7/2/5.000"}}
                                     << QStringList{"7/1/1000.00", "7/2/5000.00", "8/1/0.00"};
        // Item 7 unit 1 keeps the newer note's 1000. Item 8 is bought only on the back-dated note,
        // so it takes 300.
        QTest::newRow("dated back") << QList<int>{0, -1} << QList<QStringList>{{"7/1/1.000"}, {"7/1/900", "8/1/300"}}
                                    << QStringList{"7/1/1000.00", "7/2/0.00", "8/1/300.00"};
        QTest::newRow("same date, higher number")
            << QList<int>{0, 0} << QList<QStringList>{{"7/1/1.000"}, {"7/1/1.100"}} << QStringList{"7/1/1100.00"};
        // The note dated five days ahead is saved first and stays the latest, though the m_day
        // note is saved after it.
        QTest::newRow("dated ahead stays latest")
            << QList<int>{5, 0} << QList<QStringList>{{"7/1/1.500"}, {"7/1/1.000", "8/1/200"}}
            << QStringList{"7/1/1500.00", "8/1/200.00"};
        QTest::newRow("unit twice on the newest note")
            << QList<int>{-1, 0} << QList<QStringList>{{"7/1/800"}, {"7/1/1.000", "7/1/1.200", "7/2/5.000"}}
            << QStringList{"7/2/5000.00"};
    }
    void purchasePriceIsTheLatestLinesPrice()
    {
        QFETCH(QList<int>, dayOffsets);
        QFETCH(QList<QStringList>, noteLines);
        QFETCH(QStringList, expected);
        // One note per entry, each line at quantity 1. The price text is read like "1.000" = 1000.
        for (qsizetype n = 0; n < dayOffsets.size(); ++n) {
            QVector<PurchaseLine> lines;
            for (const QString &l : noteLines.at(n)) {
                const QStringList f = l.split(QLatin1Char('/'));
                lines << line(f.at(0).toInt(), f.at(1).toInt(), qPrintable(f.at(2)), "1");
            }
            QVERIFY(!saved(note(m_day.addDays(dayOffsets.at(n)), lines)).isEmpty());
        }
        // A snapshot of every unit's HargaBeli in key order, taken before the server function is
        // run.
        const QString prices = QStringLiteral("SELECT GROUP_CONCAT(HargaBeli ORDER BY IDTypeBarang, IDSatuan) FROM DSatuan");
        const QString stored = scalar(prices);
        for (const QString &e : expected) {
            const QStringList f = e.split(QLatin1Char('/'));
            QCOMPARE(scalar(QStringLiteral("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=%1 AND IDSatuan=%2").arg(f.at(0), f.at(1))),
                     f.at(2));
        }
        // The server's own rule, run over every unit, changes nothing.
        QVERIFY(execSql(Session::db(), QStringLiteral("SELECT GetHargaBeli(IDTypeBarang, IDSatuan) FROM (SELECT DISTINCT IDTypeBarang, IDSatuan FROM DPembelian) u")));
        QCOMPARE(scalar(prices), stored);
    }

    // A note key restored from a backup above the counter is never issued again.
    void restoredKeyIsNotIssuedAgain()
    {
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "1")}));
        QVERIFY(!id.isEmpty());
        // Keeps the key's first two characters and adds 40 to the number after them, padded with
        // zeros to the key's length. The keys stay the same width, so comparing them as strings
        // matches comparing their numbers.
        const QString high = id.left(2) + QString::number(id.mid(2).toLongLong() + 40).rightJustified(id.size() - 2, QLatin1Char('0'));
        QVERIFY(execSql(Session::db(), QStringLiteral("UPDATE HPembelian SET IDPembelian=:high"), {{"high", high}}));
        // Resynchronises the document counter with the stored keys before the next save.
        QVERIFY(m_db.runSql("CALL SelaraskanNomorDokumen()"));
        const QString next = saved(note(m_day, {line(7, 1, "1.000", "1")}));
        QVERIFY2(next > high, qPrintable(next + QStringLiteral(" <= ") + high));
    }
    // "No. SPB": the first of the server's month is 0001; the next one
    // counts on from the highest of that month only.
    void shopNumbersCountPerMonth()
    {
        // The server's month as "%m/%y", the suffix the shop number carries.
        const QString month = scalar("SELECT DATE_FORMAT(NOW(), '%m/%y')");
        QCOMPARE(*PurchaseQueries::nextNoBuktiToko(Session::db(), nullptr), QStringLiteral("PB0001/") + month);
        PurchaseNote n = note(m_day, {line(7, 1, "1.000", "1")});
        // 0041 in the current month is counted. PB0977/01/99 belongs to another month and is
        // ignored, so the next number is 0042.
        n.noBuktiToko = QStringLiteral("PB0041/") + month;
        QVERIFY(!saved(n).isEmpty());
        n.noBuktiToko = QStringLiteral("PB0977/01/99");
        QVERIFY(!saved(n).isEmpty());
        QCOMPARE(*PurchaseQueries::nextNoBuktiToko(Session::db(), nullptr), QStringLiteral("PB0042/") + month);
    }

    void supplierAndHangingGoods()
    {
        std::optional<PurchaseQueries::Supplier> found;
        // The call succeeds even when nothing matches. "0001" does not find "00001", and "00000"
        // is found but marked as unnamed.
        QVERIFY(PurchaseQueries::supplier(Session::db(), QStringLiteral("0001"), &found, nullptr));
        QVERIFY(!found);
        QVERIFY(PurchaseQueries::supplier(Session::db(), QStringLiteral("00001"), &found, nullptr));
        QVERIFY(found && found->named && found->nama == QStringLiteral("PT SUMBER AIR"));
        QVERIFY(PurchaseQueries::supplier(Session::db(), QStringLiteral("00000"), &found, nullptr));
        QVERIFY(found && !found->named);

        // Only item 7 belongs to the supplier, and of its units only unit 2 has Gantung (2). Item
        // 8's Gantung of 5 is left out because it has no supplier code.
        QVERIFY(m_db.runSql("UPDATE MasterTypeBarang SET KodeSupplier='00001' WHERE IDTypeBarang=7;"
                            "UPDATE DSatuan SET Gantung=2 WHERE IDTypeBarang=7 AND IDSatuan=2;"
                            "UPDATE DSatuan SET Gantung=5 WHERE IDTypeBarang=8"));
        const auto goods = PurchaseQueries::hangingGoods(Session::db(), QStringLiteral("00001"), nullptr);
        QVERIFY(goods);
        QCOMPARE(goods->size(), 1);
        QCOMPARE(goods->at(0).kodeBarang, QStringLiteral("A001"));
        QCOMPARE(goods->at(0).idSatuan, 2);
        QCOMPARE(NumberText::plain(goods->at(0).gantung), QStringLiteral("2"));
        // init does not reset supplier codes, so this one is undone here.
        QVERIFY(m_db.runSql("UPDATE MasterTypeBarang SET KodeSupplier=''"));
    }
};

QTEST_GUILESS_MAIN(TestPurchaseStore)
#include "test_purchasestore.moc"
