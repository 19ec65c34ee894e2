// Faults the load run (bench/load_driver) found, each held here on the
// smallest data that shows it:
// - a movement of 0 (a consignment sale, kind 95) wrote its card row with
//   the stock as the transaction's snapshot saw it, not as other
//   workstations had committed it since, so the card's chain broke;
// - likewise every movement took its place in the order written (Urut)
//   from the snapshot: a row written after another workstation's got the
//   same number, and the card read in the order written broke;
// - a credit purchase note whose down payment exceeded its grand total (a
//   correction that dropped lines, returned goods worth more than the note
//   buys) was stored owing less than 0.

#include "masterdata.h"
#include "purchasecorrection.h"
#include "purchasestore.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QTest>

class TestLoadFindings : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("loadfindings")};

    static QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "Minuman")
                     .item(7, 1, "AQUA 600", "A001")
                     .itemUnit(7, 1, {{"Stok", 10}}).itemUnit(7, 2, {{"Stok", 10}})
                     .supplier("00001", "PT MAJU", {{"Flag", "0"}})
                     .write(&error),
                 qPrintable(error));
        QVERIFY2(m_db.runSql("INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, Masuk, SisaStok) "
                             "  VALUES (0,7,1,NOW(),11,10,10);",
                             &error),
                 qPrintable(error));
    }

    // A transaction that read the stock before another workstation sold 3
    // records its movement (0 or a real one) after that sale: the row carries
    // the stock after the sale, and the chain holds.
    void movementAfterAnotherCommitReadsTheCommittedStock_data()
    {
        QTest::addColumn<QString>("keluar");
        QTest::addColumn<QString>("sisa");
        QTest::newRow("sold by an agent, no movement") << "0" << "7.00";
        QTest::newRow("one more out") << "1" << "6.00";
    }
    void movementAfterAnotherCommitReadsTheCommittedStock()
    {
        QFETCH(QString, keluar);
        QFETCH(QString, sisa);
        QVERIFY(m_db.runSql("DELETE FROM KartuStok WHERE Jenis <> 11; UPDATE DSatuan SET Stok = 10 WHERE IDSatuan = 1"));
        SecondConnection other(m_db.settings(), QStringLiteral("other"));
        QVERIFY2(other.isOpen(), qPrintable(other.error()));

        QSqlDatabase db = Session::db();
        QVERIFY(db.transaction());
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang = 7 AND IDSatuan = 1"), QStringLiteral("10.00"));
        QString error;
        QVERIFY2(execSql(other.db(), QStringLiteral("CALL CatatGerakStok(7, 1, NULL, 2, 'PJ1', '', 0, 3)"), {}, &error),
                 qPrintable(error));
        QVERIFY2(execSql(db, QStringLiteral("CALL CatatGerakStok(7, 1, NULL, 95, 'TJ1', '', 0, :Keluar)"),
                         {{QStringLiteral("Keluar"), keluar}}, &error),
                 qPrintable(error));
        QVERIFY(db.commit());

        QCOMPARE(scalar("SELECT SisaStok FROM KartuStok ORDER BY Urut DESC, IDKartuStok DESC LIMIT 1"), sisa);
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang = 7 AND IDSatuan = 1"), sisa);
        QCOMPARE(scalar("SELECT COUNT(*) FROM (SELECT Masuk, Keluar, SisaStok, LAG(SisaStok) OVER (ORDER BY Urut, IDKartuStok) "
                        "AS Sebelum FROM KartuStok WHERE IDTypeBarang = 7 AND IDSatuan = 1) c "
                        "WHERE c.Sebelum IS NOT NULL AND c.SisaStok <> c.Sebelum + c.Masuk - c.Keluar"),
                 QStringLiteral("0"));
        // Its place in the order written follows the other's row too: the
        // count is read from what is committed, not from the snapshot. (The
        // unit's count goes on over rows deleted before, so only the order
        // is compared.)
        QCOMPARE(scalar("SELECT COUNT(*) FROM (SELECT Urut, LAG(Urut) OVER (ORDER BY IDKartuStok) AS Sebelum "
                        "FROM KartuStok WHERE IDTypeBarang = 7 AND IDSatuan = 1) c WHERE c.Urut <= c.Sebelum"),
                 QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE IDTypeBarang = 7 AND IDSatuan = 1"), QStringLiteral("3"));
    }

    // A credit purchase note is saved, and corrected, only while its down
    // payment is not above its grand total; a refused one leaves nothing.
    void creditPurchaseNeverOwesBelowZero_data()
    {
        QTest::addColumn<int>("returnedQty"); // DUS taken back on the note, 1,000 each
        QTest::addColumn<int>("uangMuka");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("returned goods above what it buys") << 5 << 0 << false;
        QTest::newRow("down payment above the grand total") << 0 << 2500 << false;
        QTest::newRow("down payment equal to the grand total") << 0 << 2000 << true;
        QTest::newRow("part paid down, returned goods below") << 1 << 500 << true;
    }
    void creditPurchaseNeverOwesBelowZero()
    {
        QFETCH(int, returnedQty);
        QFETCH(int, uangMuka);
        QFETCH(bool, accepted);
        QVERIFY(m_db.runSql("DELETE FROM HPembelian"));
        const auto line = [](int unit, int qty) {
            PurchaseLine l;
            l.idTypeBarang = 7;
            l.idSatuan = unit;
            l.hargaSat = Decimal(1000);
            l.qty = Decimal(qty);
            return l;
        };
        PurchaseNote n;
        n.idUser = QStringLiteral("1");
        n.idSupplier = QStringLiteral("00001");
        n.tanggal = QDate::currentDate();
        n.kredit = true;
        n.batasTanggal = n.tanggal.addDays(30);
        n.lines << line(1, 2);
        if (returnedQty > 0)
            n.returned << line(2, returnedQty);
        n.uangMuka = Decimal(uangMuka);
        n.recompute();
        const QString stockBefore = scalar("SELECT GROUP_CONCAT(Stok, '/', Gantung ORDER BY IDSatuan) FROM DSatuan");
        const QString cardBefore = scalar("SELECT COUNT(*) FROM KartuStok");

        const PurchaseStore::Result r = PurchaseStore::save(Session::db(), n);
        QCOMPARE(r.ok, accepted);
        if (!accepted) {
            QCOMPARE(r.error, QStringLiteral("Uang muka melebihi grand total!!!"));
            QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
            QCOMPARE(scalar("SELECT GROUP_CONCAT(Stok, '/', Gantung ORDER BY IDSatuan) FROM DSatuan"), stockBefore);
            QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), cardBefore);
            return;
        }
        QCOMPARE(scalar(QStringLiteral("SELECT Sisa >= 0 FROM HPembelian WHERE IDPembelian = '%1'").arg(r.idPembelian)),
                 QStringLiteral("1"));
        // The same note corrected to a down payment above its grand total is
        // refused and stays as saved.
        PurchaseNote corrected = n;
        corrected.uangMuka = n.grandTotal + Decimal(1);
        const PurchaseStore::Result c = PurchaseCorrection::correct(Session::db(), r.idPembelian, corrected);
        QVERIFY(!c.ok);
        QCOMPARE(c.error, QStringLiteral("Uang muka melebihi grand total!!!"));
        QCOMPARE(scalar(QStringLiteral("SELECT UangMuka FROM HPembelian WHERE IDPembelian = '%1'").arg(r.idPembelian)),
                 Decimal(uangMuka).toDbText() + QStringLiteral(".00"));
    }
};

QTEST_GUILESS_MAIN(TestLoadFindings)
#include "test_loadfindings.moc"
