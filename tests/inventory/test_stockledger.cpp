// The stock card on a real server: the kind names, the program's writer of
// a movement and the server procedure every stock trigger calls.

#include "masterdata.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockkind.h"
#include "stockledger.h"
#include "testdatabase.h"

#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

StockMovement movement(int item, int unit, int kind, const Decimal &in, const Decimal &out)
{
    StockMovement m;
    m.idTypeBarang = item;
    m.idSatuan = unit;
    m.jenis = kind;
    m.masuk = in;
    m.keluar = out;
    return m;
}

} // namespace

class TestStockLedger : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("stockledger")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "Minuman")
                     .item(7, 1, "AQUA 600", "A001")
                     .itemUnit(7, 1, {{"Stok", 10}})
                     .write(&error),
                 qPrintable(error));
    }
    void init()
    {
        // Every test starts from an empty card and item 7's stock at 10, so the balances the tests
        // expect (15, 11.5, 6) hold whatever earlier tests committed.
        QVERIFY(m_db.runSql("DELETE FROM KartuStok; UPDATE DSatuan SET Stok=10"));
    }

    void kindNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Kinds 1 to 11 count upward and the consignment kinds count down from 99 to 94. Each pair
        // is checked against both the program's name and the server's.
        const QList<std::pair<int, const char *>> known = {
            {1, "Beli"}, {2, "Jual"}, {3, "Retur Beli"}, {4, "Retur Jual"}, {5, "Pecah Stok"},
            {6, "Edit Beli"}, {7, "Edit Jual"}, {8, "Edit Retur Beli"}, {9, "Edit Retur Jual"},
            {10, "Edit Pecah Stok"}, {11, "Penyesuaian Stok"}, {99, "Titipan"}, {98, "Edit Titipan"},
            {97, "Titipan Kembali"}, {96, "Edit Titipan Kembali"}, {95, "Titipan Terjual"},
            {94, "Edit Titipan Terjual"}};
        for (const auto &[kind, name] : known)
            QTest::newRow(name) << kind << QString::fromLatin1(name);
        // These values sit just outside each range: 0 and -1 below 1, 12 past 11, 93 below 94 and
        // 100 past 99. Each one must read "?" on both sides.
        for (int unknown : {0, -1, 12, 93, 100})
            QTest::newRow(qPrintable(QString::number(unknown))) << unknown << "?";
    }
    // The program and the server's listing name every kind alike.
    void kindNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(StockKind::name(kind), name);
        // The kind goes in as a literal and the server evaluates the expression, so the SQL text
        // and the C++ table must agree row for row.
        QCOMPARE(scalar("SELECT " + StockKind::nameSql(QString::number(kind))), name);
    }

    // Each movement changes the stock first and stores what it reads back,
    // so the second row already carries the first movement.
    void twoMovementsCarryTheStockAlong()
    {
        SqlTransaction t(Session::db());
        QVERIFY(t.started());
        // The stored kind reads back as 11. The stock goes from 10 to 15 with 5 in, then down to
        // 11.5 with 3.5 out.
        StockMovement in = movement(7, 1, StockKind::PenyesuaianStok, 5, 0);
        in.keterangan = "Penyesuaian Stok";
        in.tanggal = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
        QString error;
        const auto first = StockLedger::write(Session::db(), in, &error);
        QVERIFY2(first, qPrintable(error));
        StockMovement out = movement(7, 1, StockKind::Beli, 0, Decimal::fromDbText("3.5").value());
        out.noNota = "PB00000012";
        const auto second = StockLedger::write(Session::db(), out, &error);
        QVERIFY2(second, qPrintable(error));
        QVERIFY(t.commit());

        // The program's text drops trailing zeros ("15", "11.5"), while the server column reads
        // back with two decimals ("11.50").
        QCOMPARE(first->sisaStok.toDbText(), QStringLiteral("15"));
        QCOMPARE(second->sisaStok.toDbText(), QStringLiteral("11.5"));
        QVERIFY(second->idKartuStok > first->idKartuStok);
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("11.50"));
        // NoNota was never set, so the stored value leaves an empty field between Jenis and
        // Keterangan.
        QCOMPARE(scalar(QString("SELECT CONCAT_WS('|', IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, "
                                "Masuk, Keluar, SisaStok) FROM KartuStok WHERE IDKartuStok=%1").arg(first->idKartuStok)),
                 QStringLiteral("7|1|2024-03-01 09:30:00|11||Penyesuaian Stok|5.00|0.00|15.00"));
        // Without a date the row is dated by the server, now.
        QCOMPARE(scalar(QString("SELECT CONCAT_WS('|', Jenis, NoNota, Masuk, Keluar, SisaStok, "
                                "ABS(TIMESTAMPDIFF(SECOND, Tanggal, NOW())) < 60) FROM KartuStok WHERE IDKartuStok=%1")
                            .arg(second->idKartuStok)),
                 QStringLiteral("1|PB00000012|0.00|3.50|11.50|1"));
    }

    // The writer opens no transaction of its own: the caller's rollback
    // takes the stock change and the row back.
    void aRolledBackMovementLeavesNothing()
    {
        {
            SqlTransaction t(Session::db());
            // The transaction leaves its scope without a commit. The checks below show that
            // neither the card row nor the stock change of 4 out stays.
            QVERIFY(StockLedger::write(Session::db(), movement(7, 1, StockKind::Jual, 0, 4)));
        }
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("10.00"));
    }

    void aMovementWithoutItsUnitRowIsRefused_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("message");
        // Item 7 and unit 2 both exist, but item 7 has no DSatuan row for unit 2. The message
        // names each of them by its name.
        QTest::newRow("unit not kept for the item")
            << 7 << 2 << "Stok tidak dapat diubah: barang 7 (AQUA 600) tidak mempunyai satuan 2 (DUS)";
        // Neither item 70 nor unit 9 is registered, so both are named as not registered.
        QTest::newRow("no such item or unit")
            << 70 << 9 << "Stok tidak dapat diubah: barang 70 (tidak terdaftar) tidak mempunyai satuan 9 (tidak terdaftar)";
    }
    void aMovementWithoutItsUnitRowIsRefused()
    {
        QFETCH(int, item);
        QFETCH(int, unit);
        QFETCH(QString, message);
        SqlTransaction t(Session::db());
        // A valid movement comes first, so the refusal happens inside a transaction that already
        // holds work. After the rollback the card is empty and DSatuan still has its single row,
        // which shows the refused write added no unit row.
        QVERIFY(StockLedger::write(Session::db(), movement(7, 1, StockKind::Beli, 2, 0)));
        QString error;
        QVERIFY(!StockLedger::write(Session::db(), movement(item, unit, StockKind::Beli, 2, 0), &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        t.rollback();
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan"), QStringLiteral("1"));
    }

    // A line trigger calling the procedure: a line for a unit the item does
    // not have fails the whole save, so nothing of it remains.
    void aTriggerThatMovesStockFailsTheSaveForAnUnknownUnit()
    {
        QString error;
        // The arguments are passed as item, unit, date (NULL, so the server dates it), kind 2,
        // note number, remark, in (0) and out (the line's Qty).
        QVERIFY2(m_db.runSql("CREATE TABLE UjiBaris (IDTypeBarang INT, IDSatuan INT, Qty DECIMAL(18,2)) ENGINE=InnoDB;"
                             "CREATE TRIGGER UjiBaris_Stok AFTER INSERT ON UjiBaris FOR EACH ROW "
                             "CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuan, NULL, 2, 'PJ00000001', '', 0, NEW.Qty)",
                             &error),
                 qPrintable(error));
        {
            SqlTransaction t(Session::db());
            QVERIFY(execSql(Session::db(), "INSERT INTO UjiBaris VALUES (7, 1, 4)"));
            // The refusal from inside the trigger fails the INSERT statement itself. The earlier
            // line and its card row are then undone when t leaves its scope.
            QVERIFY(!execSql(Session::db(), "INSERT INTO UjiBaris VALUES (7, 2, 1)", {}, &error));
            QVERIFY2(error.contains("tidak mempunyai satuan 2 (DUS)"), qPrintable(error));
        }
        QCOMPARE(scalar("SELECT COUNT(*) FROM UjiBaris"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("10.00"));

        // This insert runs with no transaction, so it stands on its own. 10 - 4 leaves a balance
        // of 6, which the card row carries.
        QVERIFY(execSql(Session::db(), "INSERT INTO UjiBaris VALUES (7, 1, 4)"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|', Jenis, NoNota, Keluar, SisaStok) FROM KartuStok"),
                 QStringLiteral("2|PJ00000001|4.00|6.00"));
        QVERIFY(m_db.runSql("DROP TABLE UjiBaris"));
    }

    // The writers that insert by position bind the ten columns in order,
    // the key as 0.
    void positionalInsertFillsTheTenColumns()
    {
        // This is ten values by position. The key 0 gets a generated number (checked > 0), Jenis
        // is the literal 1, Qty fills Masuk and Keluar is the literal 0.
        SqlStatement st(Session::db(), "INSERT INTO KartuStok VALUES(0,:IDTypeBarang,:IDSatuan,:Tanggal,1,"
                                       ":IDPembelian,:KET,:Qty,0,:Sisa)");
        st.bind({{"IDTypeBarang", 7}, {"IDSatuan", 1}, {"Tanggal", QDateTime(QDate(2024, 5, 2), QTime(8, 0))},
                 {"IDPembelian", "PB00000003"}, {"KET", "Gantung Kurang"}, {"Qty", "0"}, {"Sisa", "10"}});
        QVERIFY2(st.exec(), qPrintable(st.errorText()));
        // Only the row is checked here. This insert does not go through StockLedger::write.
        QCOMPARE(scalar("SELECT CONCAT_WS('|', IDKartuStok > 0, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar, "
                        "SisaStok) FROM KartuStok"),
                 QStringLiteral("1|2024-05-02 08:00:00|1|PB00000003|Gantung Kurang|0.00|0.00|10.00"));
    }
};

QTEST_GUILESS_MAIN(TestStockLedger)
#include "test_stockledger.moc"
