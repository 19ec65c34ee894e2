// Deleting old documents by date range on a real server: one transaction,
// the notes with everything that names them, the stock options and the
// card rule kept on every unit.

#include "masterdata.h"
#include "rangedeletion.h"
#include "salesdeletion.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockcarddeletion.h"
#include "testdatabase.h"
#include "transactiondeletion.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace TransactionDeletion;

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Card-rule breaches: units whose stock is not their last card row's
// SisaStok, and rows that do not follow from the row written before.
QString breaches()
{
    return scalar(
        "SELECT (SELECT COUNT(*) FROM DSatuan d JOIN (SELECT IDTypeBarang, IDSatuan, MAX(IDKartuStok) m FROM KartuStok "
        "  GROUP BY IDTypeBarang, IDSatuan) l ON l.IDTypeBarang = d.IDTypeBarang AND l.IDSatuan = d.IDSatuan "
        "  JOIN KartuStok k ON k.IDKartuStok = l.m WHERE k.SisaStok <> d.Stok) "
        "+ (SELECT COUNT(*) FROM (SELECT SisaStok, Masuk, Keluar, LAG(SisaStok) OVER (PARTITION BY IDTypeBarang, "
        "  IDSatuan ORDER BY IDKartuStok) sebelum FROM KartuStok) x WHERE sebelum IS NOT NULL "
        "  AND SisaStok <> sebelum + Masuk - Keluar)");
}

QString stocks() { return scalar("SELECT GROUP_CONCAT(Stok ORDER BY IDTypeBarang, IDSatuan) FROM DSatuan"); }

const Range kJanuary{QDate(2024, 1, 1), QDate(2024, 1, 31)};

// Every row of the tables a sales deletion reads or writes, in a fixed
// order; a card row written now shows "kini" for its date, and its
// IDKartuStok (drawn anew after a rollback) is left out.
// The session's scratch tables of a deletion run by hand.
void dropScratch()
{
    execSql(Session::db(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusNota"));
    execSql(Session::db(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusBayar"));
}

QStringList everyRow()
{
    const QStringList selects = {
        "SELECT * FROM HPenjualan ORDER BY IDPenjualan",
        "SELECT * FROM DPenjualan ORDER BY IDDPenjualan",
        "SELECT NotaJual, KodeTypeBarang, KodeSatuan, SisaStok, Urut FROM LaporanPenjualanHarian ORDER BY Urut",
        "SELECT IDTypeBarang, IDSatuan, IF(Tanggal > '2025-01-01', 'kini', Tanggal), Jenis, NoNota, Keterangan, "
        "  Masuk, Keluar, SisaStok, TanggalAsal, Urut FROM KartuStok ORDER BY IDTypeBarang, IDSatuan, Urut, IDKartuStok",
        "SELECT * FROM DSatuan ORDER BY IDTypeBarang, IDSatuan",
        "SELECT * FROM DSatuanAgen ORDER BY 1, 2, 3",
        "SELECT * FROM ReturJual ORDER BY Nomor",
        "SELECT * FROM FakturPajak ORDER BY IDPenjualan",
        "SELECT * FROM HBayarPiutang ORDER BY IDBayarPiutang",
        "SELECT * FROM DBayarPiutang ORDER BY IDBayarPiutang, IDPenjualan",
        "SELECT * FROM HTitipan ORDER BY IDTitipan",
        "SELECT * FROM DTitipan ORDER BY 1",
        "SELECT * FROM HPembelian ORDER BY IDPembelian",
    };
    QStringList rows;
    for (const QString &sql : selects) {
        rows << sql;
        SqlStatement st(Session::db(), sql);
        if (!st.exec()) {
            rows << st.errorText();
            continue;
        }
        QSqlQuery &q = st.query();
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            rows << values.join('|');
        }
    }
    return rows;
}

} // namespace

class TestTransactionDeletion : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("transactiondeletion")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "Minuman")
                     .item(7, 1, "AQUA 600", "A001").item(8, 1, "TEH", "T001")
                     .write(&error),
                 qPrintable(error));
    }

    // A card that starts in January, written in date order: opening stock,
    // a purchase, two sales (one paid by two payments, one with a return
    // and a tax invoice), a delivery to an agent, then March's notes.
    void init()
    {
        QString error;
        const bool made = m_db.runSql(
                     "SET @TanpaGerakStok = 1;"
                     "DELETE FROM ReturJual; DELETE FROM FakturPajak; DELETE FROM HBayarPiutang; DELETE FROM HBayarHutang;"
                     "DELETE FROM HPenjualan; DELETE FROM HPembelian; DELETE FROM HTitipan; DELETE FROM DSatuanAgen;"
                     "DELETE FROM KartuStok; DELETE FROM DSatuan; DELETE FROM LaporanPenjualanHarian;"
                     "DELETE FROM LaporanPembelianHarian;"
                     "SET @TanpaGerakStok = NULL;"
                     "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (7,1,0),(7,2,0),(8,1,0);"
                     "CALL CatatGerakStok(7,1,'2024-01-01',11,'','Penyesuaian Stok',10,0);"
                     "CALL CatatGerakStok(7,2,'2024-01-01',11,'','Penyesuaian Stok',2.5,0);"
                     "CALL CatatGerakStok(8,1,'2024-01-01',11,'','Penyesuaian Stok',4,0);"
                     "INSERT INTO HPembelian (IDPembelian, Tanggal, BayarKredit, GrandTotal) VALUES ('PB1','2024-01-05','1',50000);"
                     "INSERT INTO DPembelian (IDPembelian, IDSatuan, IDTypeBarang, Qty) VALUES ('PB1',1,7,20);"
                     "INSERT INTO HBayarHutang (IDBayarHutang, Tanggal) VALUES ('BH1','2024-01-06');"
                     "INSERT INTO DBayarHutang (IDBayarHutang, IDPembelian, Uang) VALUES ('BH1','PB1',1000);"
                     "INSERT INTO HPenjualan (IDPenjualan, Tanggal, BayarKredit, GrandTotal, Sisa) VALUES "
                     "  ('PJ1','2024-01-10 10:00','1',100000,100000),('PJ2','2024-01-31 23:59:59','0',0,0);"
                     "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) VALUES "
                     "  ('PJ1',7,1,3),('PJ1',8,1,1),('PJ2',7,2,0.5);"
                     "INSERT INTO ReturJual (Nomor, IDSatuan, IDTypeBarang, IDPenjualan, Tanggal, Jumlah, JumlahBaik) "
                     "  VALUES (0,1,7,'PJ1','2024-01-12',1,1);"
                     "INSERT INTO FakturPajak (IDPenjualan, Tanggal) VALUES ('PJ1','2024-01-10');"
                     "INSERT INTO HTitipan (IDTitipan, IDAgen, Tanggal) VALUES ('TP1','AG001','2024-01-15');"
                     "INSERT INTO DTitipan (IDTitipan, IDSatuan, IDTypeBarang, Qty) VALUES ('TP1',1,7,2);"
                     "INSERT INTO HPenjualan (IDPenjualan, Tanggal, BayarKredit, GrandTotal, Sisa) VALUES "
                     "  ('PJ3','2024-03-01 09:00','1',100000,100000);"
                     "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) VALUES ('PJ3',7,1,1);"
                     "INSERT INTO HBayarPiutang (IDBayarPiutang, Tanggal) VALUES ('BP1','2024-03-02'),('BP2','2024-03-02');"
                     "INSERT INTO DBayarPiutang (IDPenjualan, IDBayarPiutang, Uang) VALUES "
                     "  ('PJ1','BP1',100),('PJ1','BP2',200),('PJ3','BP2',300);",
                     &error);
        if (!made)
            QFAIL(qPrintable(error));
        QCOMPARE(breaches(), QStringLiteral("0"));
        // 10 + 20 - 3 + 1 - 2 - 1; 2,5 - 0,5; 4 - 1
        QCOMPARE(stocks(), QStringLiteral("25.00,2.00,3.00"));
    }

    // Everything that names a deleted sales note goes, in every option;
    // March's note and its payment stay.
    void salesNotesGoWithWhatNamesThem()
    {
        const Result r = deleteNotes(Session::db(), Kind::Penjualan, kJanuary, StockOption::Tetap, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.notes, 2);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDPenjualan) FROM HPenjualan"), QStringLiteral("PJ3"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT IDPenjualan) FROM DPenjualan"), QStringLiteral("PJ3"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT NotaJual) FROM LaporanPenjualanHarian"), QStringLiteral("PJ3"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM ReturJual"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM FakturPajak"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDBayarPiutang) FROM HBayarPiutang"), QStringLiteral("BP2"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT(IDPenjualan, ':', Uang)) FROM DBayarPiutang"), QStringLiteral("PJ3:300.00"));
        QCOMPARE(scalar("SELECT Sisa FROM HPenjualan WHERE IDPenjualan='PJ3'"), QStringLiteral("99700.00"));
        QCOMPARE(scalar("SELECT IFNULL(@TanpaGerakStok, 'kosong')"), QStringLiteral("kosong"));
        // The other kinds are untouched.
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian") + scalar("SELECT COUNT(*) FROM HTitipan"), QStringLiteral("11"));
    }

    void stockOptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("withCard");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("holding");
        QTest::addColumn<QString>("written"); // card rows dated now: kind:item:unit:in:out
        const int sales = int(Kind::Penjualan), purchases = int(Kind::Pembelian), deliveries = int(Kind::Titipan);
        QTest::newRow("sales, fixed, card") << sales << 0 << true << "25.00,2.00,3.00" << "2.00" << "";
        QTest::newRow("sales, fixed, no card") << sales << 0 << false << "25.00,2.00,3.00" << "2.00" << "";
        QTest::newRow("sales, zero, card") << sales << 1 << true << "0.00,0.00,0.00" << "2.00"
                                           << "11:7:1:0.00:25.00,11:7:2:0.00:2.00,11:8:1:0.00:3.00";
        QTest::newRow("sales, as the notes, card")
            << sales << 2 << true << "27.00,2.50,4.00" << "2.00"
            << "7:7:1:3.00:0.00,7:7:2:0.50:0.00,7:8:1:1.00:0.00,9:7:1:0.00:1.00";
        QTest::newRow("sales, as the notes, no card")
            << sales << 2 << false << "27.00,2.50,4.00" << "2.00"
            << "7:7:1:3.00:0.00,7:7:2:0.50:0.00,7:8:1:1.00:0.00,9:7:1:0.00:1.00";
        QTest::newRow("purchases, fixed, card") << purchases << 0 << true << "25.00,2.00,3.00" << "2.00" << "";
        QTest::newRow("purchases, as the notes, card") << purchases << 2 << true << "5.00,2.00,3.00" << "2.00"
                                                       << "6:7:1:0.00:20.00";
        QTest::newRow("deliveries, fixed, card") << deliveries << 0 << true << "25.00,2.00,3.00" << "2.00" << "";
        QTest::newRow("deliveries, as the notes, no card")
            << deliveries << 2 << false << "27.00,2.00,3.00" << "0.00" << "98:7:1:2.00:0.00";
    }
    void sameRowsAsNoteByNote_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("withCard");
        QTest::newRow("fixed, card") << 0 << true;
        QTest::newRow("fixed, no card") << 0 << false;
        QTest::newRow("zero, card") << 1 << true;
    }
    // With the stock kept or zeroed the lines and report rows go one
    // statement each; the database is left row for row as when the
    // headers' triggers took them note by note. More notes than init()'s:
    // the range's first and last instants and the instants just outside,
    // a tax note with free goods and a unit twice on it, goods taken back
    // on a note, a return with replacement goods, a credit note paid by a
    // payment that also pays a note that stays.
    void sameRowsAsNoteByNote()
    {
        QFETCH(int, option);
        QFETCH(bool, withCard);
        QString error;
        QVERIFY2(m_db.runSql(
                     "INSERT INTO HPenjualan (IDPenjualan, Tanggal, BayarKredit, GrandTotal, flag) VALUES "
                     "  ('PJ0','2023-12-31 23:59:59','0',0,'0'),('PJ5','2024-01-01 00:00:00','1',70000,'1'),"
                     "  ('PJ6','2024-02-01 00:00:00','1',50000,'0'),('PJ7','2024-01-20 08:00','0',0,'0');"
                     "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES "
                     "  ('PJ0',8,1,1,'0'),('PJ5',7,1,1,'0'),('PJ5',7,1,2,'0'),('PJ5',7,1,1,'1'),('PJ5',8,1,0.5,'0'),"
                     "  ('PJ6',7,2,1,'0'),('PJ7',7,1,2,'1'),('PJ7',8,1,1,'0');"
                     "INSERT INTO ReturJual (Nomor, IDSatuan, IDTypeBarang, IDPenjualan, Tanggal, Jumlah, JumlahBaik, JenisGanti,"
                     "  IDTypeBarangGanti, IDSatuanGanti, JumlahGanti) VALUES "
                     "  (0,1,8,'PJ5','2024-01-03',0.5,0.5,2,7,2,1),(0,2,7,'PJ6','2024-02-02',1,1,0,-1,-1,0);"
                     "INSERT INTO FakturPajak (IDPenjualan, Tanggal) VALUES ('PJ5','2024-01-01');"
                     "INSERT INTO HBayarPiutang (IDBayarPiutang, Tanggal) VALUES ('BP3','2024-02-05');"
                     "INSERT INTO DBayarPiutang (IDPenjualan, IDBayarPiutang, Uang) VALUES ('PJ5','BP3',1000),('PJ6','BP3',2000);",
                     &error),
                 qPrintable(error));
        const QStringList before = everyRow();

        // The headers' triggers, note by note, in a transaction rolled back.
        QStringList noteByNote;
        dropScratch();
        {
            const SessionSwitch stockSwitch(Session::db(), QStringLiteral("TanpaGerakStok"), true);
            SqlTransaction transaction(Session::db());
            QVERIFY(transaction.started());
            RangeDeletion steps(Session::db(), kJanuary.from, kJanuary.to, {});
            QVERIFY2(!withCard || StockCardDeletion::deleteRange(steps) >= 0, qPrintable(steps.error()));
            QVERIFY2(SalesStore::deleteRange(steps, true) == 4, qPrintable(steps.error()));
            QVERIFY(option != 1 || steps.run(QString(), QStringLiteral("CALL NolkanSemuaStok()")) >= 0);
            noteByNote = everyRow();
            transaction.rollback();
        }
        dropScratch();
        QCOMPARE(everyRow(), before);

        const Result r = deleteNotes(Session::db(), Kind::Penjualan, kJanuary, StockOption(option), withCard);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.notes, 4);
        QCOMPARE(everyRow(), noteByNote);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDPenjualan ORDER BY IDPenjualan) FROM HPenjualan"),
                 QStringLiteral("PJ0,PJ3,PJ6"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT NotaJual ORDER BY NotaJual) FROM LaporanPenjualanHarian"),
                 QStringLiteral("PJ0,PJ3,PJ6"));
        QCOMPARE(scalar("SELECT CONCAT(IFNULL(@TanpaHapusBaris, 'kosong'), IFNULL(@TanpaGerakStok, 'kosong'))"),
                 QStringLiteral("kosongkosong"));
    }

    // Each option gives the stock of its table and keeps the card rule on
    // every unit; the range's card rows go only when asked, and the rows
    // the deletion writes always stay.
    void stockOptions()
    {
        QFETCH(int, kind);
        QFETCH(int, option);
        QFETCH(bool, withCard);
        QFETCH(QString, stock);
        QFETCH(QString, holding);
        QFETCH(QString, written);
        const QString januaryRows = scalar("SELECT COUNT(*) FROM KartuStok WHERE Tanggal < '2024-02-01'");
        const Result r = deleteNotes(Session::db(), Kind(kind), kJanuary, StockOption(option), withCard);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(stocks(), stock);
        QCOMPARE(scalar("SELECT IFNULL(SUM(Stok), 0) FROM DSatuanAgen"), holding);
        QCOMPARE(scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS(':', Jenis, IDTypeBarang, IDSatuan, Masuk, Keluar) "
                        "ORDER BY Jenis, IDTypeBarang, IDSatuan), '') FROM KartuStok WHERE Tanggal > '2025-01-01'"),
                 written);
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE Tanggal < '2024-02-01'"),
                 withCard ? QStringLiteral("0") : januaryRows);
        QCOMPARE(r.cardRows, withCard ? januaryRows.toLongLong() : 0);
        QCOMPARE(breaches(), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT IFNULL(@TanpaGerakStok, 'kosong')"), QStringLiteral("kosong"));
    }

    // Deleting purchases sets each unit's purchase price after all the
    // range's lines are gone: the latest line left by date, then note
    // number, or the price as it was when no line is left; as GetHargaBeli
    // would leave it.
    void purchasePricesFollowTheLinesLeft()
    {
        QVERIFY(m_db.runSql("SET @TanpaGerakStok = 1;"
                            "INSERT INTO HPembelian (IDPembelian, Tanggal) VALUES ('PB2','2024-01-20'),('PB3','2024-03-05'),"
                            "  ('PB4','2024-02-10'),('PB5','2024-03-05');"
                            "INSERT INTO DPembelian (IDPembelian, IDSatuan, IDTypeBarang, Qty, HargaStlhDiskon, FlagBonus) "
                            "  VALUES ('PB2',1,7,1,1200,'0'),('PB2',1,8,1,300,'0'),('PB5',1,7,1,910,'0'),"
                            "         ('PB3',1,7,1,900,'0'),('PB4',1,7,1,950,'0'),('PB3',2,7,1,5000,'1');"
                            "SET @TanpaGerakStok = NULL;"
                            "UPDATE DSatuan SET HargaBeli = 777;"));
        const Result r = deleteNotes(Session::db(), Kind::Pembelian, kJanuary, StockOption::Tetap, true);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.notes, 2);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(HargaBeli ORDER BY IDTypeBarang, IDSatuan) FROM DSatuan"),
                 QStringLiteral("910.00,777.00,777.00"));
        QCOMPARE(scalar("SELECT IFNULL(@TanpaHargaBeli, 'kosong')"), QStringLiteral("kosong"));
        QVERIFY(execSql(Session::db(), QStringLiteral("SELECT GetHargaBeli(7, 1), GetHargaBeli(8, 1)")));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(HargaBeli ORDER BY IDTypeBarang, IDSatuan) FROM DSatuan"),
                 QStringLiteral("910.00,777.00,777.00"));
    }

    // A failure part way rolls everything back, the card rows deleted before
    // it included, and clears the switch.
    void aFailureMidwayChangesNothing()
    {
        QString error;
        QVERIFY2(m_db.runSql("CREATE TRIGGER FakturPajakTolak BEFORE DELETE ON FakturPajak FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'faktur dikunci'",
                             &error),
                 qPrintable(error));
        const QString cardRows = scalar("SELECT COUNT(*) FROM KartuStok");
        const Result r = deleteNotes(Session::db(), Kind::Penjualan, kJanuary, StockOption::Dinolkan, true);
        QVERIFY(m_db.runSql("DROP TRIGGER FakturPajakTolak"));
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("faktur dikunci"), qPrintable(r.error));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("3"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM ReturJual"), QStringLiteral("1"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), cardRows);
        QCOMPARE(stocks(), QStringLiteral("25.00,2.00,3.00"));
        QCOMPARE(scalar("SELECT IFNULL(@TanpaGerakStok, 'kosong')"), QStringLiteral("kosong"));
    }

    // "to" holds its whole day (a note at 15:00 of the last day goes); a
    // range whose start lies after its end does nothing at all.
    void rangeBounds()
    {
        QVERIFY(m_db.runSql("INSERT INTO HPenjualan (IDPenjualan, Tanggal) VALUES ('PJ4', TIMESTAMP(CURDATE(), '15:00'))"));
        Result r = deleteNotes(Session::db(), Kind::Penjualan, {QDate::currentDate(), QDate::currentDate()},
                               StockOption::Tetap, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.notes, 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan WHERE IDPenjualan='PJ4'"), QStringLiteral("0"));

        const QString cardRows = scalar("SELECT COUNT(*) FROM KartuStok");
        r = deleteNotes(Session::db(), Kind::Penjualan, {QDate(2024, 2, 1), QDate(2024, 1, 1)}, StockOption::Dinolkan, true);
        QVERIFY(r.ok);
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("3"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), cardRows);
        QCOMPARE(stocks(), QStringLiteral("25.00,2.00,3.00"));
    }

    // "Del Kartu Stok": the range's card rows alone.
    void cardRowsAlone()
    {
        const Result r = deleteCard(Session::db(), {QDate(2024, 1, 10), QDate(2024, 1, 12)});
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.cardRows, 3); // the sale's two lines and the return
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE Tanggal >= '2024-01-10' AND Tanggal < '2024-01-13'"),
                 QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(TestTransactionDeletion)
#include "test_transactiondeletion.moc"
