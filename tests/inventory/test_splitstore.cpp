// Split notes without windows: the line arithmetic of the note value, and
// on a real server the store with the triggers that move the stock of both
// units (kind 5, reversed as kind 10), the note stamped by the server, and
// saves that fail part-way leaving nothing behind.

#include "session.h"
#include "splitnote.h"
#include "splitstore.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

enum Unit { DUS = 1, LUSIN = 2, PCS = 3 };

SplitLine line(int item, int from, int to, int jumlah, int konversi = 12)
{
    SplitLine l;
    l.idTypeBarang = item;
    l.idSatuan = from;
    l.idSatuanPecah = to;
    l.jumlah = jumlah;
    l.jumlahPecah = SplitNote::jumlahPecah(jumlah, konversi);
    return l;
}

SplitNote note(const QList<SplitLine> &lines)
{
    SplitNote n;
    for (const SplitLine &l : lines)
        n.append(l);
    return n;
}

QString stock(int item, int unit)
{
    return scalar(QStringLiteral("SELECT Stok FROM DSatuan WHERE IDTypeBarang=%1 AND IDSatuan=%2").arg(item).arg(unit));
}

// The card rows of a note in the order written: "unit:kind:in:out:left".
QString card(const QString &id)
{
    return scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDSatuan,Jenis,CAST(Masuk AS SIGNED),CAST(Keluar AS SIGNED),CAST(SisaStok AS SIGNED)) ORDER BY IDKartuStok) "
                  "FROM KartuStok WHERE NoNota='" + id + "'");
}

// DESIGN's card rule over every item and unit: each row's SisaStok is the
// previous row's plus Masuk minus Keluar (from 0, as the fixture starts
// every card at its opening stock), and the last one is DSatuan.Stok.
QString cardRuleBreaches()
{
    return scalar(
        "SELECT COUNT(*) FROM ("
        "  SELECT k.IDTypeBarang, k.IDSatuan, k.SisaStok,"
        "    SUM(k.Masuk - k.Keluar) OVER (PARTITION BY k.IDTypeBarang, k.IDSatuan ORDER BY k.IDKartuStok) AS Jalan,"
        "    ROW_NUMBER() OVER (PARTITION BY k.IDTypeBarang, k.IDSatuan ORDER BY k.IDKartuStok DESC) AS Akhir,"
        "    d.Stok FROM KartuStok k JOIN DSatuan d ON d.IDTypeBarang = k.IDTypeBarang AND d.IDSatuan = k.IDSatuan"
        ") r WHERE r.SisaStok <> r.Jalan OR (r.Akhir = 1 AND r.SisaStok <> r.Stok)");
}

} // namespace

class TestSplitStore : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("splitstore")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
                     "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'DUS'),(2,'LUSIN'),(3,'PCS');"
                     "INSERT INTO RelasiSatuan VALUES (0,1,3,12),(0,2,3,12);"
                     "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman');"
                     "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
                     "  VALUES (7,1,'AQUA 600','A001'),(8,1,'TEH BOTOL','T001');"
                     "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (7,1),(7,2),(7,3),(8,1),(8,3);",
                     &error),
                 qPrintable(error));
    }
    void init()
    {
        // Every card starts at the opening stock: 10 cartons of each item.
        QVERIFY(m_db.runSql("DELETE FROM HPecahStok; DELETE FROM DPecahStok; DELETE FROM KartuStok;"
                            "UPDATE DSatuan SET Stok=0; UPDATE DSatuan SET Stok=10 WHERE IDSatuan=1;"
                            "INSERT INTO KartuStok VALUES (0,7,1,NOW(),11,'','awal',10,0,10),(0,8,1,NOW(),11,'','awal',10,0,10);"));
    }

    // The target quantity is always Jumlah times the whole Konversi; a line
    // for the same item and units is added to or replaced.
    void putLine_data()
    {
        QTest::addColumn<QString>("konversi");
        QTest::addColumn<int>("first");          // 0: the note starts empty
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<bool>("add");           // Yes (add) or No (replace)
        QTest::addColumn<QString>("expected");   // "Jumlah/JumlahPecah"
        QTest::newRow("Konversi 12: 2") << "12" << 0 << 2 << true << "2/24";
        QTest::newRow("then Yes 3") << "12" << 2 << 3 << true << "5/60";
        QTest::newRow("then No 3") << "12" << 2 << 3 << false << "3/36";
        QTest::newRow("Konversi 12,5 counts 12") << "12.5" << 0 << 2 << true << "2/24";
        QTest::newRow("Konversi 13,5 counts 14") << "13.5" << 0 << 2 << true << "2/28";
        QTest::newRow("Konversi 2,49 counts 2") << "2.49" << 0 << 3 << true << "3/6";
    }
    void putLine()
    {
        QFETCH(QString, konversi);
        QFETCH(int, first);
        QFETCH(int, jumlah);
        QFETCH(bool, add);
        const Decimal k = *Decimal::fromDbText(konversi);
        SplitNote n;
        const SplitLine l = line(7, DUS, PCS, 0);
        if (first > 0)
            n.put(l, first, k, SplitNote::Existing::Add);
        const int row = n.put(l, jumlah, k, add ? SplitNote::Existing::Add : SplitNote::Existing::Replace);
        QCOMPARE(n.count(), 1);
        QTEST(n.line(row).jumlah.toDbText() + "/" + n.line(row).jumlahPecah.toDbText(), "expected");
        // Other units of the same item make a line of their own.
        n.put(line(7, LUSIN, PCS, 0), 1, k, SplitNote::Existing::Add);
        QCOMPARE(n.count(), 2);
    }

    // Save 2 cartons, edit to 3, delete: the card shows each step and the
    // stock comes back to where it was.
    void saveEditDelete()
    {
        const SplitStore::Result saved = SplitStore::save(Session::db(), note({line(7, DUS, PCS, 2)}));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        const QString id = saved.idPecahStok;
        QCOMPARE(id, scalar("SELECT CONCAT('PS', LPAD(Nomor, 8, '0')) FROM NomorDokumen WHERE Jenis='PecahStok'"));
        // The server dates the note; the program's zeros never stay.
        QCOMPARE(scalar("SELECT CONCAT_WS('|', Tanggal=CURDATE(), TIMESTAMPDIFF(SECOND, TIMESTAMP(Tanggal,Jam), NOW()) < 60, Status) "
                        "FROM HPecahStok WHERE IDPecahStok='" + id + "'"),
                 QStringLiteral("1|1|0"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDTypeBarang,IDSatuanBesar,JumlahBesar,IDSatuanKecil,JumlahKecil) FROM DPecahStok"),
                 QStringLiteral("7|1|2|3|24"));
        QCOMPARE(stock(7, DUS) + " " + stock(7, PCS), QStringLiteral("8.00 24.00"));
        QCOMPARE(card(id), QStringLiteral("1:5:0:2:8,3:5:24:0:24"));
        // Both kind-5 rows carry the note's own date and time.
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok k JOIN HPecahStok h ON h.IDPecahStok=k.NoNota "
                        "WHERE k.Jenis=5 AND k.Tanggal=TIMESTAMP(h.Tanggal,h.Jam)"),
                 QStringLiteral("2"));
        const QString dated = scalar("SELECT CONCAT(Tanggal,' ',Jam) FROM HPecahStok");

        const SplitStore::Result edited = SplitStore::rewrite(Session::db(), id, note({line(7, DUS, PCS, 3)}));
        QVERIFY2(edited.ok, qPrintable(edited.error));
        QCOMPARE(card(id), QStringLiteral("1:5:0:2:8,3:5:24:0:24,1:10:2:0:10,3:10:0:24:0,1:5:0:3:7,3:5:36:0:36"));
        QCOMPARE(stock(7, DUS) + " " + stock(7, PCS), QStringLiteral("7.00 36.00"));
        QCOMPARE(scalar("SELECT CONCAT(Tanggal,' ',Jam) FROM HPecahStok"), dated); // the header stays
        QCOMPARE(scalar("SELECT GROUP_CONCAT(JumlahKecil) FROM DPecahStok"), QStringLiteral("36"));

        const SplitStore::Result removed = SplitStore::remove(Session::db(), id);
        QVERIFY2(removed.ok, qPrintable(removed.error));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPecahStok") + scalar("SELECT COUNT(*) FROM DPecahStok"), QStringLiteral("00"));
        QCOMPARE(card(id).section(',', 6), QStringLiteral("1:10:3:0:10,3:10:0:36:0"));
        QCOMPARE(stock(7, DUS) + " " + stock(7, PCS), QStringLiteral("10.00 0.00"));
        QCOMPARE(cardRuleBreaches(), QStringLiteral("0"));
    }

    // A save that fails at its second line leaves nothing: no note, no
    // line, no card row, the stock as it was, and the number given back.
    void failureAtLineTwoKeepsNothing_data()
    {
        QTest::addColumn<int>("unitOfLineTwo");
        QTest::addColumn<QString>("error");
        QTest::newRow("unit without a stock row") << int(LUSIN) << "TEH BOTOL";
        QTest::newRow("same item and units twice") << int(DUS) << "Duplicate";
    }
    void failureAtLineTwoKeepsNothing()
    {
        QFETCH(int, unitOfLineTwo);
        QFETCH(QString, error);
        const QString counter = scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='PecahStok'");
        const int itemOfLineTwo = unitOfLineTwo == DUS ? 7 : 8;
        const SplitStore::Result r =
            SplitStore::save(Session::db(), note({line(7, DUS, PCS, 2), line(itemOfLineTwo, unitOfLineTwo, PCS, 1)}));
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
        QCOMPARE(scalar("SELECT (SELECT COUNT(*) FROM HPecahStok) + (SELECT COUNT(*) FROM DPecahStok) "
                        "+ (SELECT COUNT(*) FROM KartuStok WHERE Jenis<>11)"),
                 QStringLiteral("0"));
        QCOMPARE(stock(7, DUS) + " " + stock(7, PCS), QStringLiteral("10.00 0.00"));
        QCOMPARE(scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='PecahStok'"), counter);
        // An edit that fails keeps the saved note as it was.
        const SplitStore::Result saved = SplitStore::save(Session::db(), note({line(7, DUS, PCS, 2)}));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QVERIFY(!SplitStore::rewrite(Session::db(), saved.idPecahStok,
                                     note({line(7, DUS, PCS, 5), line(itemOfLineTwo, unitOfLineTwo, PCS, 1)})).ok);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(JumlahBesar) FROM DPecahStok"), QStringLiteral("2"));
        QCOMPARE(stock(7, DUS) + " " + stock(7, PCS), QStringLiteral("8.00 24.00"));
        QCOMPARE(cardRuleBreaches(), QStringLiteral("0"));
    }

    // What the store refuses before writing, and what the server refuses
    // of a writer that bypasses it.
    void refusals()
    {
        QVERIFY(!SplitStore::save(Session::db(), SplitNote()).ok);
        SplitLine half = line(7, DUS, PCS, 2);
        half.jumlah = *Decimal::fromDbText("2.5");
        QVERIFY(!SplitStore::save(Session::db(), note({half})).ok);
        QVERIFY(!SplitStore::save(Session::db(), note({line(7, DUS, PCS, 0)})).ok);
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPecahStok"), QStringLiteral("0"));

        QVERIFY(!execSql(Session::db(), "INSERT INTO DPecahStok VALUES ('PS99999999', 7, 1, 1, 3, 12)"));
        QCOMPARE(stock(7, DUS), QStringLiteral("10.00"));
    }

    // A bulk deletion of old periods (@TanpaGerakStok) removes notes and
    // their lines without moving stock or writing card rows.
    void bulkDeletionMovesNoStock()
    {
        QVERIFY(SplitStore::save(Session::db(), note({line(7, DUS, PCS, 2)})).ok);
        QVERIFY(execSql(Session::db(), "SET @TanpaGerakStok = 1"));
        const bool deleted = execSql(Session::db(), "DELETE FROM HPecahStok");
        QVERIFY(execSql(Session::db(), "SET @TanpaGerakStok = NULL"));
        QVERIFY(deleted);
        QCOMPARE(scalar("SELECT COUNT(*) FROM DPecahStok"), QStringLiteral("0"));
        QCOMPARE(stock(7, DUS) + " " + stock(7, PCS), QStringLiteral("8.00 24.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE Jenis=10"), QStringLiteral("0"));
    }

    // The pieces of a split take the carton's purchase price divided by the
    // conversion, to the hundredth with an exact half to the even one, in
    // place of any price they had (the latest cost, as a purchase sets it);
    // a carton without a price leaves the pieces' price alone.
    void splitGivesPiecesThePurchasePrice_data()
    {
        QTest::addColumn<QString>("carton");
        QTest::addColumn<QString>("piecesBefore");
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<int>("konversi");
        QTest::addColumn<QString>("pieces");
        QTest::newRow("36.000 a carton of 12") << "36000" << "0" << 1 << 12 << "3000.00";
        QTest::newRow("replaces the pieces' price") << "36000" << "2500" << 2 << 12 << "3000.00";
        QTest::newRow("1.000 by 3") << "1000" << "0" << 1 << 3 << "333.33";
        QTest::newRow("2,5 hundredths to even 2") << "0.30" << "0" << 1 << 12 << "0.02";
        QTest::newRow("7,5 hundredths to even 8") << "0.90" << "0" << 1 << 12 << "0.08";
        QTest::newRow("carton without price") << "0" << "2500" << 1 << 12 << "2500.00";
    }
    void splitGivesPiecesThePurchasePrice()
    {
        QFETCH(QString, carton);
        QFETCH(QString, piecesBefore);
        QFETCH(int, jumlah);
        QFETCH(int, konversi);
        QFETCH(QString, pieces);
        QVERIFY(m_db.runSql(QStringLiteral("UPDATE DSatuan SET HargaBeli=%1 WHERE IDTypeBarang=7 AND IDSatuan=1;"
                                           "UPDATE DSatuan SET HargaBeli=%2 WHERE IDTypeBarang=7 AND IDSatuan=3;")
                                .arg(carton, piecesBefore)));
        const SplitStore::Result saved = SplitStore::save(Session::db(), note({line(7, DUS, PCS, jumlah, konversi)}));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=3"), pieces);
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 scalar("SELECT CAST(" + carton + " AS DECIMAL(18,2))"));
    }
};

QTEST_GUILESS_MAIN(TestSplitStore)
#include "test_splitstore.moc"
