// The price and stock table on a real server: only changed cells are
// written, a changed stock is set against the stock stored at the save by
// one kind-11 card row, bad cells save nothing, and "Set Semua Harga".

#include "pricegridkeys.h"
#include "pricetable.h"
#include "session.h"
#include "testdatabase.h"

#include <QTest>

using namespace PriceTable;

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// The eight cell texts of a listed row as the grid shows them.
std::array<QString, FigureCount> cellsOf(const Row &row)
{
    std::array<QString, FigureCount> cells;
    for (int f = 0; f < FigureCount; ++f)
        cells[f] = cellText(Figure(f), row.figures[f]);
    return cells;
}

QList<std::array<QString, FigureCount>> cellsOf(const QList<Row> &rows)
{
    QList<std::array<QString, FigureCount>> cells;
    for (const Row &row : rows)
        cells << cellsOf(row);
    return cells;
}

QString stockOf(int item, int unit)
{
    return scalar(QString("SELECT Stok FROM DSatuan WHERE IDTypeBarang=%1 AND IDSatuan=%2").arg(item).arg(unit));
}

QString adjustments() { return scalar("SELECT COUNT(*) FROM KartuStok WHERE Jenis=11"); }

} // namespace

class TestPriceTable : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("pricetable")};

    // Sells `qty` of item 7 in PCS from another connection (the mariadb client).
    void sellElsewhere(const QString &qty)
    {
        static int n = 0;
        ++n;
        QString error;
        QVERIFY2(m_db.runSql(QString("INSERT INTO HPenjualan (IDPenjualan, Tanggal) VALUES ('PJX%1', NOW());"
                                     "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) "
                                     "VALUES ('PJX%1', 7, 1, %2);")
                                 .arg(n)
                                 .arg(qty),
                             &error),
                 qPrintable(error));
    }

    QList<Row> listAll()
    {
        const Listing listing = read(Session::db(), QString(), std::nullopt, Order::NamaBarang);
        [&] { QVERIFY2(listing.error.isEmpty(), qPrintable(listing.error)); }();
        return listing.rows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
                             "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Makanan');"
                             "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk) VALUES "
                             "  (7,1,'AQUA 600','A001','Aqua'),(8,2,'BISKUIT O''NEL','B002','Roma');",
                             &error),
                 qPrintable(error));
    }
    void init()
    {
        QVERIFY(m_db.runSql(
            "DELETE FROM HPenjualan; DELETE FROM KartuStok; DELETE FROM DSatuan;"
            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, HargaBeli, Harga, Diskon, HargaGrosir, Gantung, Harga3, "
            "  stokminimal) VALUES (7,1,10,1000.05,1500,0,1400,0,1300,5),(7,2,2,24000,30000,1,29000,0,28000,1),"
            "  (8,1,4.5,800,1000,0,950,1,900,0);"
            "DELETE FROM KartuStok;"));
    }

    // The filter is bound (a quote in it is just a character) and matches
    // the start of the name or the code; the category id is bound.
    void readingFiltersByNameCodeAndCategory()
    {
        QCOMPARE(listAll().size(), 3);
        QCOMPARE(read(Session::db(), "BISKUIT O'", std::nullopt, Order::Kategori).rows.size(), 1);
        QCOMPARE(read(Session::db(), "A00", std::nullopt, Order::Kategori).rows.size(), 2);
        QCOMPARE(read(Session::db(), "QUA", std::nullopt, Order::Kategori).rows.size(), 0);
        const Listing food = read(Session::db(), QString(), 2, Order::KodeBarang);
        QCOMPARE(food.rows.size(), 1);
        QCOMPARE(food.rows[0].namaBarang, QStringLiteral("BISKUIT O'NEL"));
        QCOMPARE(food.rows[0].figures[Stok], QStringLiteral("4.50"));
        QCOMPARE(cellText(Stok, food.rows[0].figures[Stok]), QStringLiteral("4,5"));
        QCOMPARE(cellText(HargaBeli, food.rows[0].figures[HargaBeli]), QStringLiteral("800,00"));
    }

    // The window's keys come in the list's own order, for every order,
    // filter and category: names compared as the server compares them
    // (letter case and accents aside), not as their bytes.
    void keysInTheListsOrder()
    {
        QVERIFY(m_db.runSql("INSERT IGNORE INTO MasterSatuan (IDSatuan, Satuan) VALUES (3,'box');"
                            "INSERT IGNORE INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk) VALUES "
                            "  (20,1,'apel merah','x10',''),(21,2,'Zebra','B001',''),(22,1,'\u00c1NGGUR','a002','');"
                            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (20,1),(20,3),(21,2),(21,3),(22,2),(8,3);"));
        for (const Order order : {Order::Kategori, Order::NamaBarang, Order::KodeBarang}) {
            for (const auto &[filter, category] : {std::pair<QString, std::optional<int>>{QString(), std::nullopt},
                                                   {QStringLiteral("a"), std::nullopt},
                                                   {QString(), 1}}) {
                const Listing listing = read(Session::db(), filter, category, order);
                const KeyListing keys = readKeys(Session::db(), filter, category, order);
                QVERIFY2(keys.error.isEmpty(), qPrintable(keys.error));
                QStringList expected, got;
                for (const Row &row : listing.rows)
                    expected << QStringLiteral("%1/%2").arg(row.idTypeBarang).arg(row.idSatuan);
                for (const Key &key : keys.keys)
                    got << QStringLiteral("%1/%2").arg(key.idTypeBarang).arg(key.idSatuan);
                QVERIFY(!expected.isEmpty());
                QCOMPARE(got.join(' '), expected.join(' '));
            }
        }
        QVERIFY(m_db.runSql("DELETE FROM DSatuan WHERE IDTypeBarang >= 20 OR IDSatuan = 3"));
    }

    // Only the changed figure is written: what another workstation changed
    // since the listing stays, and no card row is written.
    void aPriceChangeWritesThatFigureOnly()
    {
        const QList<Row> rows = listAll();
        auto cells = cellsOf(rows);
        const int aqua = rows[0].idSatuan == 1 ? 0 : 1; // AQUA 600 [PCS]
        cells[aqua][Harga] = "1.750,50";
        QVERIFY(m_db.runSql("UPDATE DSatuan SET HargaBeli=1111 WHERE IDTypeBarang=7 AND IDSatuan=1;"
                            "UPDATE DSatuan SET Harga=999 WHERE IDTypeBarang=8"));
        sellElsewhere("3");
        const Result saved = save(Session::db(), rows, cells);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(saved.written, 1);
        QCOMPARE(scalar("SELECT CONCAT_WS('|', HargaBeli, Harga, Stok) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("1111.00|1750.50|7.00"));
        QCOMPARE(scalar("SELECT Harga FROM DSatuan WHERE IDTypeBarang=8"), QStringLiteral("999.00"));
        QCOMPARE(adjustments(), QStringLiteral("0"));
    }

    void aStockChangeIsOneAdjustmentAgainstTheStoredStock_data()
    {
        QTest::addColumn<QString>("soldElsewhere");
        QTest::addColumn<QString>("typed"); // empty: the cell is left as listed
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("card"); // Masuk|Keluar|SisaStok of the kind-11 row, empty: none
        QTest::newRow("10 to 12") << "" << "12" << "12.00" << "2.00|0.00|12.00";
        QTest::newRow("10 to 7,5") << "" << "7,5" << "7.50" << "0.00|2.50|7.50";
        QTest::newRow("sold 3 elsewhere, untouched") << "3" << "" << "7.00" << "";
        QTest::newRow("sold 3 elsewhere, typed 12") << "3" << "12" << "12.00" << "5.00|0.00|12.00";
        QTest::newRow("sold 3 elsewhere, typed 7") << "3" << "7" << "7.00" << "";
    }
    void aStockChangeIsOneAdjustmentAgainstTheStoredStock()
    {
        QFETCH(QString, soldElsewhere);
        QFETCH(QString, typed);
        QFETCH(QString, stock);
        QFETCH(QString, card);
        const QList<Row> rows = read(Session::db(), "AQUA", std::nullopt, Order::Kategori).rows;
        auto cells = cellsOf(rows);
        const int pcs = rows[0].idSatuan == 1 ? 0 : 1;
        if (!typed.isEmpty())
            cells[pcs][Stok] = typed;
        if (!soldElsewhere.isEmpty())
            sellElsewhere(soldElsewhere);
        const Result saved = save(Session::db(), rows, cells);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(stockOf(7, 1), stock);
        QCOMPARE(scalar("SELECT IFNULL(MAX(CONCAT_WS('|', Masuk, Keluar, SisaStok)), '') FROM KartuStok WHERE Jenis=11"),
                 card);
        QCOMPARE(adjustments(), card.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        if (!card.isEmpty()) {
            QCOMPARE(scalar("SELECT CONCAT_WS('|', IDTypeBarang, IDSatuan, NoNota, Keterangan, "
                            "ABS(TIMESTAMPDIFF(SECOND, Tanggal, NOW())) < 60) FROM KartuStok WHERE Jenis=11"),
                     QStringLiteral("7|1||Penyesuaian Stok|1"));
            // The card ends at the stock.
            QCOMPARE(scalar("SELECT SisaStok FROM KartuStok WHERE IDTypeBarang=7 AND IDSatuan=1 "
                            "ORDER BY IDKartuStok DESC LIMIT 1"),
                     stock);
        }
    }

    // Each changed row leaves one audit row in the save's transaction: the
    // unit's key, the stock stored before the save as its quantity, and
    // every changed figure from its stored value to the one written. A save
    // that fails part-way leaves none.
    void changedRowsAreAudited()
    {
        const QList<Row> rows = listAll();
        auto cells = cellsOf(rows);
        const int aqua = rows[0].idSatuan == 1 ? 0 : 1; // AQUA 600 [PCS]
        cells[aqua][Harga] = "1.750,50";
        cells[aqua][Stok] = "12";
        sellElsewhere("3");
        const QString mark = scalar("SELECT IFNULL(MAX(IDAudit), 0) FROM LogAudit");
        const Result saved = save(Session::db(), rows, cells);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        const auto audit = [&mark] {
            return TestDatabase::rows("SELECT Jenis, NamaTabel, Kunci, Jumlah, Keterangan FROM LogAudit WHERE IDAudit > :m "
                                      "ORDER BY IDAudit",
                                      {{"m", mark}});
        };
        QCOMPARE(audit(), QStringList{"UBAH STOK|DSatuan|7/1|7.0000|A001 AQUA 600 [PCS]: Harga Jual 1500.00 -> 1750.50, "
                                      "Stok 7.00 -> 12.00"});

        // The biscuit's unit is gone when the save reaches it: nothing stays.
        const QList<Row> again = listAll();
        auto changed = cellsOf(again);
        for (auto &row : changed)
            row[Harga] = "2.000";
        QVERIFY(m_db.runSql("DELETE FROM DSatuan WHERE IDTypeBarang=8"));
        const QString failedMark = scalar("SELECT MAX(IDAudit) FROM LogAudit");
        QVERIFY(!save(Session::db(), again, changed).ok);
        QCOMPARE(scalar("SELECT COUNT(*) FROM LogAudit WHERE IDAudit > " + failedMark), QStringLiteral("0"));
    }

    // An emptied price saves 0; an emptied stock or an unreadable cell
    // fails the whole save and writes nothing, not even the good cells.
    void emptiedAndBadCells_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: saved
        QTest::newRow("emptied price") << int(Harga3) << "" << "";
        QTest::newRow("emptied stock") << int(Stok) << "" << "Stok baris";
        QTest::newRow("two commas") << int(Diskon) << "1,2,3" << "Disc '1,2,3' pada baris";
    }
    void emptiedAndBadCells()
    {
        QFETCH(int, figure);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const QList<Row> rows = listAll();
        auto cells = cellsOf(rows);
        cells[0][HargaBeli] = "5,00";      // a good change in the first row
        cells.last()[figure] = text;        // the cell under test in the last
        const QString firstSql = QString("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=%1 AND IDSatuan=%2")
                                     .arg(rows[0].idTypeBarang)
                                     .arg(rows[0].idSatuan);
        const QString before = scalar(firstSql);
        const Result saved = save(Session::db(), rows, cells);
        QCOMPARE(saved.ok, error.isEmpty());
        QVERIFY2(saved.error.contains(error), qPrintable(saved.error));
        QCOMPARE(scalar(firstSql), error.isEmpty() ? QStringLiteral("5.00") : before);
        if (error.isEmpty())
            QCOMPARE(scalar(QString("SELECT Harga3 FROM DSatuan WHERE IDTypeBarang=%1 AND IDSatuan=%2")
                                .arg(rows.last().idTypeBarang)
                                .arg(rows.last().idSatuan)),
                     QStringLiteral("0.00"));
        QCOMPARE(adjustments(), QStringLiteral("0"));
    }

    // Purchase prices times 1,1 rounded to two places by the server, selling
    // prices kept; -10 lowers by a tenth. Only the listed rows change.
    void setAllChangesTheListedRows()
    {
        const QList<Row> aqua = read(Session::db(), "AQUA", std::nullopt, Order::Kategori).rows;
        Result r = setAll(Session::db(), aqua, Decimal(11) / Decimal(10), Decimal(1));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|', HargaBeli, Harga) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("1100.06|1500.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|', HargaBeli, Harga) FROM DSatuan WHERE IDTypeBarang=8"),
                 QStringLiteral("800.00|1000.00"));
        r = setAll(Session::db(), aqua, Decimal(1), Decimal(9) / Decimal(10));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|', HargaBeli, Harga) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=2"),
                 QStringLiteral("26400.00|27000.00"));
        // Each change leaves one audit row with its factors.
        QCOMPARE(scalar("SELECT CONCAT(Jenis, ': ', Keterangan) FROM LogAudit ORDER BY IDAudit DESC LIMIT 1"),
                 QStringLiteral("UBAH HARGA: Set semua harga: harga beli x 1, harga jual x 0.9, 2 satuan"));
    }

    // The server's procedures: a unit without its row is refused naming it;
    // zeroing all writes one kind-11 row per unit whose stock was not 0.
    void serverProcedures()
    {
        QString error;
        QVERIFY(!m_db.runSql("CALL SesuaikanStok(7, 9, 5)", &error));
        QVERIFY2(error.contains("tidak mempunyai satuan 9"), qPrintable(error));
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Stok=-2 WHERE IDTypeBarang=7 AND IDSatuan=2;"
                            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (8,2,0);"
                            "CALL NolkanSemuaStok()"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan WHERE Stok<>0"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':', IDTypeBarang, IDSatuan, Masuk, Keluar, SisaStok) "
                        "ORDER BY IDTypeBarang, IDSatuan) FROM KartuStok WHERE Jenis=11"),
                 QStringLiteral("7:1:0.00:10.00:0.00,7:2:2.00:0.00:0.00,8:1:0.00:4.50:0.00"));
    }

    // The page rows hold figures in hundredths and give back the server's
    // text, which the grid shows and the save compares.
    void figuresInHundredths_data()
    {
        QTest::addColumn<QString>("dbText");
        QTest::addColumn<QString>("back"); // empty: refused
        QTest::newRow("whole") << "1500" << "1500.00";
        QTest::newRow("two places") << "1000.05" << "1000.05";
        QTest::newRow("one place") << "4.5" << "4.50";
        QTest::newRow("negative under one") << "-0.50" << "-0.50";
        QTest::newRow("negative") << "-2.00" << "-2.00";
        QTest::newRow("largest of the columns") << "9999999999999999.99" << "9999999999999999.99";
        QTest::newRow("zeros beyond two places") << "12.3400" << "12.34";
        QTest::newRow("three places") << "12.345" << "";
        QTest::newRow("not a number") << "1,5" << "";
        QTest::newRow("empty") << "" << "";
    }
    void figuresInHundredths()
    {
        QFETCH(QString, dbText);
        QFETCH(QString, back);
        const std::optional<qint64> value = hundredthsOf(dbText);
        QCOMPARE(value ? PriceTable::dbText(*value) : QString(), back);
        if (value)
            QCOMPARE(cellText(Stok, PriceTable::dbText(*value)), cellText(Stok, dbText));
    }

    // The grid's key rule, in the order of its checks.
    void gridKeys_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("passed"); // empty: refused
        QTest::newRow("digit") << 6 << "12" << "3" << "3";
        QTest::newRow("blank") << 6 << "12" << " " << "";
        QTest::newRow("dot becomes comma") << 7 << "12" << "." << ",";
        QTest::newRow("second comma") << 7 << "1,2" << "," << "";
        QTest::newRow("second dot") << 7 << "1,2" << "." << "";
        QTest::newRow("minus") << 7 << "" << "-" << "";
        QTest::newRow("letter") << 0 << "" << "a" << "";
        QTest::newRow("name column") << 2 << "" << "5" << "";
        QTest::newRow("brand column backspace") << 3 << "x" << "\b" << "";
        QTest::newRow("15 characters full") << 5 << "123456789012345" << "1" << "";
        QTest::newRow("backspace when full") << 5 << "123456789012345" << "\b" << "\b";
        QTest::newRow("14 characters") << 5 << "12345678901234" << "1" << "1";
    }
    void gridKeys()
    {
        QFETCH(int, column);
        QFETCH(QString, current);
        QFETCH(QString, key);
        QFETCH(QString, passed);
        const QChar got = PriceGridKeys::filter(column, current, key.at(0));
        QCOMPARE(got.isNull() ? QString() : QString(got), passed);
    }
};

QTEST_GUILESS_MAIN(TestPriceTable)
#include "test_pricetable.moc"
