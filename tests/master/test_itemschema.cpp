// The item tables on a real server: the item key issued under concurrent
// savers, the brand code, and what the server refuses or removes when
// categories, units and items are deleted.

#include "brandcode.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// Forwards to TestDatabase::scalar so that each check can compare one query's result as text.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

int newKey()
{
    // Asks the server function on the session's connection, so any transaction open there also
    // covers the key it issues.
    SqlStatement st(Session::db(), "SELECT GenerateKodeTypeBarang()");
    // Gives -1 when the statement fails or returns no row. The checks that expect a key above 0
    // then fail instead of going on with a bad key.
    return st.execFirst() ? st.query().value(0).toInt() : -1;
}

bool insertItem(int key, const QString &code = QString())
{
    // Inserts by column position, with the name "Barang <key>". An empty code is stored as given,
    // so the brand-code cases can decide exactly which codes exist.
    return execSql(Session::db(), "INSERT INTO MasterTypeBarang VALUES(:IDTypeBarang,1,:Nama,:Kode,'1','','')",
                   {{"IDTypeBarang", key}, {"Nama", QString("Barang %1").arg(key)}, {"Kode", code}});
}

// A key asked for on a second connection of its own, as another
// workstation would.
int newKeyElsewhere(const ConnectionSettings &s)
{
    // Stays -1 if the connection or the query fails. The concurrent test starts its counter at 0,
    // so a failure here is never mistaken for a thread that is still waiting.
    int key = -1;
    {
        // The fixed connection name "lain" allows only one such call at a time.
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "lain");
        db.setHostName(s.host);
        db.setPort(s.port);
        db.setDatabaseName(s.database);
        db.setUserName(s.user);
        db.setPassword(s.password);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("SELECT GenerateKodeTypeBarang()") && q.next())
                key = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("lain");
    return key;
}

} // namespace

class TestItemSchema : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("itemschema")};

private Q_SLOTS:
    // Categories 1 and 2 and units 1 and 2 are seeded once for the whole run. init does not remove
    // them, so every case can refer to these keys.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("INSERT INTO MasterKategori VALUES (1,'Minuman',0,0),(2,'Sabun',0,0);"
                            "INSERT INTO MasterSatuan VALUES (1,'PCS'),(2,'DUS')"));
    }
    void init()
    {
        // Runs before every case and every data row, so each one starts with no items and no unit
        // rows.
        QVERIFY(m_db.runSql("DELETE FROM MasterTypeBarang; DELETE FROM DSatuan"));
    }

    // Keys follow each other, stay above keys written explicitly, and a
    // rolled-back save gives its key back.
    void itemKeysAreIssuedOnce()
    {
        // Worked trace with first = 10. Item 10 is stored and the next call gives 11. The explicit
        // insert stores 510 and the next call gives 511. Inside the transaction the call gives
        // 512, and after the rollback it gives 512 again.
        const int first = newKey();
        QVERIFY(first > 0);
        QVERIFY(insertItem(first));
        QCOMPARE(newKey(), first + 1);
        QVERIFY(insertItem(first + 500));
        const int afterExplicit = newKey();
        QCOMPARE(afterExplicit, first + 501);
        {
            // The transaction ends at the closing brace without a commit. The check after the
            // block relies on that rollback handing the key back.
            SqlTransaction t(Session::db());
            QCOMPARE(newKey(), afterExplicit + 1);
        }
        QCOMPARE(newKey(), afterExplicit + 1);
    }

    // A second workstation asking while a save holds its key waits for that
    // save and then gets the next key; after a rollback it gets the same.
    void concurrentSaversGetDifferentKeys_data()
    {
        // Both rows run the same body. Only the way the first save ends differs.
        QTest::addColumn<bool>("commit");
        QTest::newRow("first save commits") << true;
        QTest::newRow("first save rolls back") << false;
    }
    void concurrentSaversGetDifferentKeys()
    {
        QFETCH(bool, commit);
        // This transaction holds the key from newKey until the commit or rollback below.
        SqlTransaction t(Session::db());
        const int mine = newKey();
        QVERIFY(mine > 0);
        std::atomic<int> theirs{0};
        // The other thread asks on its own connection. It must block until this transaction ends.
        std::thread other([&] { theirs = newKeyElsewhere(m_db.settings()); });
        // Gives the other connection 400 ms to reach the server. If it has a key by then, it did
        // not wait and the case fails.
        QThread::msleep(400);
        // Read before this save ends, because the other thread is expected to finish only after
        // the commit or rollback.
        const bool waited = theirs == 0;
        QVERIFY(insertItem(mine));
        if (commit)
            QVERIFY(t.commit());
        else
            t.rollback();
        // Joined before the checks, so theirs holds its final value. With mine = 5, the commit
        // expects 6 and the rollback expects 5.
        other.join();
        QVERIFY(waited);
        QCOMPARE(int(theirs), commit ? mine + 1 : mine);
    }

    void brandCodes_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("expected");
        // Brand "ABC" looks for codes starting "AB". XB099 does not count, and the largest match
        // is 12, giving AB013. In the next row no code starts "AB", so numbering starts at AB001.
        QTest::newRow("after the largest") << QStringList{"AB007", "AB012", "XB099"} << "ABC" << "AB013";
        QTest::newRow("none yet") << QStringList{"XY001"} << "Abadi" << "AB001";
        QTest::newRow("letter case ignored") << QStringList{"ab041"} << "abadi" << "AB042";
        QTest::newRow("text endings do not count") << QStringList{"ABXYZ", "AB010", "AB"} << "ABC" << "AB011";
        QTest::newRow("blanks around the brand") << QStringList{"AB003"} << "  ABC " << "AB004";
        // The prefix "A%" matches only "A%002", not "AX005", so the result is A%003. The same
        // holds for "A_" with AB009 (result A_001) and for a backslash with A\004 (result A\005).
        QTest::newRow("percent is literal") << QStringList{"AX005", "A%002"} << "A%x" << "A%003";
        QTest::newRow("underscore is literal") << QStringList{"AB009"} << "A_b" << "A_001";
        QTest::newRow("backslash is literal") << QStringList{"A\\004", "AB007"} << "A\\z" << "A\\005";
    }
    void brandCodes()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, brand);
        QFETCH(QString, expected);
        // The existing codes go on items 100 and up, so they never clash with item 99.
        for (int i = 0; i < codes.size(); ++i)
            QVERIFY(insertItem(100 + i, codes.at(i)));
        // AB900 would be the largest match if the item being coded were counted. The expected
        // values show it is not.
        QVERIFY(insertItem(99, "AB900")); // the item itself does not count
        QVERIFY(BrandCode::applies(brand));
        QString code, error;
        // apply gives the new code through its out-parameter and also writes it to item 99. Both
        // are checked.
        QVERIFY2(BrandCode::apply(Session::db(), 99, brand, &code, &error), qPrintable(error));
        QCOMPARE(code, expected);
        QCOMPARE(scalar("SELECT KodeBarang FROM MasterTypeBarang WHERE IDTypeBarang=99"), expected);
    }

    void brandCodeStepAndItsEnd()
    {
        // After trimming, " AB " is only the two letters and is refused, while "ABC" is accepted.
        QVERIFY(!BrandCode::applies(" AB "));
        QVERIFY(BrandCode::applies("ABC"));
        // AB999 takes the last three-digit number for the prefix "AB", so no code is left for item
        // 2.
        QVERIFY(insertItem(1, "AB999"));
        QVERIFY(insertItem(2, "Q1"));
        QString code, error;
        QVERIFY(!BrandCode::apply(Session::db(), 2, "Abadi", &code, &error));
        QCOMPARE(error, QStringLiteral("Nomor kode barang untuk merek AB sudah habis (AB999)"));
        // A refused apply leaves the item's existing code Q1 in place.
        QCOMPARE(scalar("SELECT KodeBarang FROM MasterTypeBarang WHERE IDTypeBarang=2"), QStringLiteral("Q1"));
    }

    // Deleting: a category or unit still used by items is refused with its
    // reason; an item takes its unit rows along (the data reset deletes the
    // items and then the unit rows).
    void deletesKeepTheItemsWhole()
    {
        // insertItem writes 1 into the second column. Category 1 is refused below and category 2
        // is not.
        QVERIFY(insertItem(1));
        QVERIFY(execSql(Session::db(), "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, "
                                       "diskon, hargagrosir, gantung, harga3, stokminimal) VALUES "
                                       "(1,1,'',0,0,0,0,0,0,0,0,0), (1,2,'',0,0,0,0,0,0,0,0,0)"));
        // Group 1 lists both categories, so deleting category 2 must also remove its DKategori
        // row.
        QVERIFY(execSql(Session::db(), "INSERT INTO HKategori VALUES (1,'Grup',0,0)"));
        QVERIFY(execSql(Session::db(), "INSERT INTO DKategori VALUES (1,1),(1,2)"));
        QString error;
        QVERIFY(!execSql(Session::db(), "Delete From MasterKategori Where IDKategori=1", {}, &error));
        QVERIFY2(error.contains("Kategori masih dipakai barang, tidak dapat dihapus!!!"), qPrintable(error));
        QVERIFY(!execSql(Session::db(), "DELETE FROM MasterSatuan WHERE IDSatuan=2", {}, &error));
        QVERIFY2(error.contains("Satuan masih dipakai barang, tidak dapat dihapus!!!"), qPrintable(error));

        QVERIFY(execSql(Session::db(), "Delete From MasterKategori Where IDKategori=2", {}, &error));
        // Only category 1's group row remains after category 2 is deleted.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(idkategori) FROM DKategori"), QStringLiteral("1"));
        QVERIFY(execSql(Session::db(), "delete from mastertypebarang"));
        // Deleting the items has already removed their unit rows, before any delete on DSatuan.
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan"), QStringLiteral("0"));
        // This is the second step of the data reset. It must succeed even though DSatuan is
        // already empty.
        QVERIFY(execSql(Session::db(), "delete from dsatuan"));
        QVERIFY(execSql(Session::db(), "DELETE FROM MasterSatuan WHERE IDSatuan=2"));
        // Restores the seed rows deleted above, because initTestCase does not run again for later
        // cases. The group tables are also cleared, since init does not touch them.
        QVERIFY(m_db.runSql("INSERT INTO MasterKategori VALUES (2,'Sabun',0,0); INSERT INTO MasterSatuan VALUES (2,'DUS');"
                            "DELETE FROM DKategori; DELETE FROM HKategori"));
    }

    // While a note line, a return (its goods or their replacement), a
    // split, an agent's holding or a card row names an item's unit, the item
    // and that unit stay: deleting either, or moving the unit row to another
    // unit (the edit dialog's change), is refused, naming what holds it. A
    // unit nothing names still goes, and the item goes once the holder has.
    void aTradedItemKeepsItsUnits_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("named");
        // Every holder names item 1 in unit 2 (DUS), which is the unit checked below. In the
        // replacement row, the returned goods use item 7, and only the replacement side names item
        // 1, unit 2.
        QTest::newRow("sales line") << "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) VALUES ('PJ00000001',1,2,1)"
                                    << "nota penjualan PJ00000001";
        QTest::newRow("purchase line")
            << "INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES ('PB00000001',1,2,1,'0')"
            << "nota pembelian PB00000001";
        QTest::newRow("replacement of a sales return")
            << "INSERT INTO ReturJual (Nomor, IDSatuan, IDTypeBarang, IDPenjualan, Tanggal, Jumlah, JenisGanti, "
               "IDTypeBarangGanti, IDSatuanGanti, JumlahGanti) VALUES (0,1,7,'PJ00000002','2024-03-01',1,2,1,2,1)"
            << "retur penjualan nota PJ00000002";
        QTest::newRow("purchase return")
            << "INSERT INTO ReturBeli (Nomor, IDTypeBarang, IDPembelian, IDSatuan, Tanggal, Jumlah) "
               "VALUES (0,1,'PB00000002',2,'2024-03-01',1)"
            << "retur pembelian nota PB00000002";
        QTest::newRow("split into the unit") << "INSERT INTO HPecahStok VALUES ('PS00000001',0,0,0);"
                                                "INSERT INTO DPecahStok VALUES ('PS00000001',1,3,1,2,12)"
                                             << "nota pecah stok PS00000001";
        QTest::newRow("consignment delivery")
            << "INSERT INTO HTitipan (IDTitipan, IDAgen, Tanggal) VALUES ('TT00000001','00000',NOW());"
               "INSERT INTO DTitipan (IDTitipan, IDSatuan, IDTypeBarang, Qty) VALUES ('TT00000001',2,1,1)"
            << "nota titipan TT00000001";
        QTest::newRow("agent holding") << "INSERT INTO DSatuanAgen (IDAgen, IDTypeBarang, IDSatuan, Stok) VALUES ('00001',1,2,3)"
                                       << "stok titipan agen 00001";
        QTest::newRow("card row")
            << "INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, "
               "Keluar, SisaStok) VALUES (0,1,2,NOW(),11,'','',0,0,0)"
            << "kartu stok";
    }
    void aTradedItemKeepsItsUnits()
    {
        QFETCH(QString, holder);
        QFETCH(QString, named);
        QVERIFY(insertItem(1));
        // Three unit rows. Unit 2 is held by the row's holder, unit 1 is named by nothing, and
        // unit 3 stays to show that the item's delete removes what is left.
        QVERIFY(execSql(Session::db(), "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (1,1),(1,2),(1,3)"));
        QString error;
        // @TanpaGerakStok is 1 only while the holder is inserted. It is set back to NULL in the
        // same call so that it does not stay set on that connection.
        QVERIFY2(m_db.runSql("SET @TanpaGerakStok = 1;" + holder + ";SET @TanpaGerakStok = NULL", &error), qPrintable(error));

        const struct { const char *sql; QString message; } refused[] = {
            {"DELETE FROM MasterTypeBarang WHERE IDTypeBarang=1", "Barang tidak dapat dihapus, masih dipakai di " + named},
            {"DELETE FROM DSatuan WHERE IDTypeBarang=1 AND IDSatuan=2", "Satuan DUS tidak dapat dihapus, masih dipakai di " + named},
            {"UPDATE DSatuan SET IDSatuan=-IDSatuan WHERE IDTypeBarang=1 AND IDSatuan=2",
             "Satuan DUS tidak dapat diganti, masih dipakai di " + named},
        };
        for (const auto &r : refused) {
            QVERIFY2(!execSql(Session::db(), r.sql, {}, &error), r.sql);
            QVERIFY2(error.contains(r.message), qPrintable(error));
        }
        // Every refused statement left all three unit rows in place.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDSatuan ORDER BY IDSatuan) FROM DSatuan WHERE IDTypeBarang=1"),
                 QStringLiteral("1,2,3"));
        // An update that keeps IDSatuan is still allowed on a held unit row.
        QVERIFY(execSql(Session::db(), "UPDATE DSatuan SET Stok=4 WHERE IDTypeBarang=1 AND IDSatuan=2"));
        QVERIFY2(execSql(Session::db(), "DELETE FROM DSatuan WHERE IDTypeBarang=1 AND IDSatuan=1", {}, &error), qPrintable(error));

        // Removes every holder the data rows can create, with the same session variable set around
        // the deletes.
        QVERIFY2(m_db.runSql("SET @TanpaGerakStok = 1; DELETE FROM HTitipan; DELETE FROM HPecahStok; DELETE FROM DPenjualan; DELETE FROM DPembelian;"
                             "DELETE FROM ReturJual; DELETE FROM ReturBeli; DELETE FROM DPecahStok; DELETE FROM DSatuanAgen;"
                             "DELETE FROM KartuStok; SET @TanpaGerakStok = NULL", &error),
                 qPrintable(error));
        QVERIFY2(execSql(Session::db(), "DELETE FROM MasterTypeBarang WHERE IDTypeBarang=1", {}, &error), qPrintable(error));
        // The item's delete also removed its remaining unit rows, 2 and 3.
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan"), QStringLiteral("0"));
    }
};

// Builds main() with a non-GUI application object to run all the slots.
QTEST_GUILESS_MAIN(TestItemSchema)
#include "test_itemschema.moc"
