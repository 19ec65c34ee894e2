// The report functions on the server, over one small set of notes around
// March 2024: which lines each function counts (regular or flagged, the
// item and unit asked, the days of the period at any time of day), 0 when
// nothing matches, the owed goods a supplier delivered back, the period
// totals, and a period bound that is no date.

#include "testdatabase.h"

#include <QTest>

namespace {

// Lines go in with @TanpaGerakStok set: the figures read only the notes and
// their lines, and no stock needs to exist for them.
const char *const kNotes =
    "SET @TanpaGerakStok = 1;"
    // Sales: J0 the moment before the period, J3 the first moment after it.
    "INSERT INTO HPenjualan (IDPenjualan, Tanggal) VALUES"
    " ('J0','2024-02-29 23:59:59'),('J1','2024-03-01 00:00:00'),"
    " ('J2','2024-03-31 23:59:59'),('J3','2024-04-01 00:00:00');"
    "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, SubTotalSblmPajak, HargaStlhDiskon, FlagBonus)"
    " VALUES ('J0',1,1,6,300,50,'0'),"
    "        ('J1',1,1,10,1000,100,'0'),('J1',1,1,2,200,10,'1'),"
    "        ('J2',1,1,3,240,80,'0'),('J2',1,2,7,700,100,'0'),('J2',2,1,4,400,100,'0'),"
    "        ('J3',1,1,5,600,120,'0'),('J3',1,1,1,50,50,'1');"
    // Purchases (dated by the day): B2 sends goods back (no regular line),
    // B1 and B5 hold regular lines beside their flagged ones, B5's of
    // another item.
    "INSERT INTO HPembelian (IDPembelian, Tanggal) VALUES"
    " ('B0','2024-02-29'),('B1','2024-03-01'),('B2','2024-03-31'),"
    " ('B3','2024-03-15'),('B5','2024-03-20'),('B4','2024-04-01');"
    "INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, Subtotal, HargaStlhDiskon, FlagBonus)"
    " VALUES ('B0',1,1,8,320,40,'0'),"
    "        ('B1',1,1,20,2000,100,'0'),('B1',1,1,4,400,30,'1'),"
    "        ('B2',1,1,3,270,90,'1'),"
    "        ('B3',1,1,2,190,95,'0'),('B3',1,2,9,900,100,'0'),"
    "        ('B5',2,1,1,50,50,'0'),('B5',1,1,5,500,100,'1'),"
    "        ('B4',1,1,7,1050,150,'0'),('B4',1,1,6,600,150,'1');"
    // Sales returns: goods given back for them, the same (JenisGanti 1) or
    // a replacement (2); money (3) and a return before March give nothing.
    "INSERT INTO ReturJual (Nomor, IDSatuan, IDTypeBarang, IDPenjualan, Tanggal, Jumlah, JumlahBaik, JenisGanti,"
    " IDTypeBarangGanti, IDSatuanGanti, JumlahGanti) VALUES"
    " (0,1,1,'J1','2024-03-05',3,3,1,-1,-1,0),(0,1,2,'J2','2024-03-31',5,5,2,1,1,4),"
    " (0,1,1,'J0','2024-02-29',9,9,1,-1,-1,0),(0,1,1,'J1','2024-03-10',6,6,3,-1,-1,0);";

} // namespace

class TestReportFunctions : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("reportfunctions")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(QString::fromLatin1(kNotes), &error), qPrintable(error));
    }

    void figures_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const QByteArray &call, const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(call) << QString::fromLatin1(expected);
        };
        const char *m = "'01/03/24','31/03/24'";
        const auto per = [m](const char *function, const char *itemUnit) {
            return QByteArray(function) + '(' + itemUnit + ',' + m + ')';
        };
        // Item 1 in unit 1 over March; unit 2 and item 2 are other units.
        row("jual qty", per("LaporanPenjualanPerTanggal", "1,1"), "13.00");
        // Taken back on J1 (2) and brought back on J1's returns of March (3, 6).
        row("jual retur qty", per("LaporanPenjualanReturPerTanggal", "1,1"), "11.00");
        row("jual retur kembali (same goods, replacement)", per("LaporanPenjualanReturKembaliPerTanggal", "1,1"), "7.00");
        row("jual retur kembali (replaced, gives none)", per("LaporanPenjualanReturKembaliPerTanggal", "2,1"), "0.00");
        row("jual subtotal", per("LaporanPenjualanPerTanggalSubTotal", "1,1"), "1240.00");
        row("jual retur subtotal", per("LaporanHargaPenjualanReturPerTanggal", "1,1"), "200.00");
        row("jual termurah (flagged 10 ignored)", per("LaporanHargaTerMurahPenjualanPerTanggal", "1,1"), "80.00");
        row("jual termahal", per("LaporanHargaTerMahalPenjualanPerTanggal", "1,1"), "100.00");
        row("jual other unit", per("LaporanPenjualanPerTanggal", "1,2"), "7.00");
        row("jual other item", per("LaporanPenjualanPerTanggalSubTotal", "2,1"), "400.00");
        row("beli qty", per("LaporanPembelianPerTanggal", "1,1"), "22.00");
        row("beli retur qty", per("LaporanPembelianReturPerTanggal", "1,1"), "12.00");
        row("beli retur kembali (B1 and B5, not B2)", per("LaporanPembelianReturKembaliPerTanggal", "1,1"), "9.00");
        row("beli subtotal", per("LaporanPembelianPerTanggalSubTotal", "1,1"), "2190.00");
        row("beli retur subtotal", per("LaporanHargaPembelianReturPerTanggal", "1,1"), "1170.00");
        row("beli termurah (flagged 30 ignored)", per("LaporanHargaTerMurahPembelianPerTanggal", "1,1"), "95.00");
        row("beli termahal", per("LaporanHargaTerMahalPembelianPerTanggal", "1,1"), "100.00");
        row("beli other unit", per("LaporanPembelianPerTanggal", "1,2"), "9.00");
        // The period totals over every item and unit.
        row("rekap jual", "LaporanRekapPenjualanPerTanggalSubTotal('01/03/24','31/03/24')", "2340.00");
        row("rekap retur jual", "LaporanRekapReturPenjualanPerTanggalSubTotal('01/03/24','31/03/24')", "200.00");
        row("rekap beli", "LaporanRekapPembelianPerTanggalSubTotal('01/03/24','31/03/24')", "3140.00");
        row("rekap retur beli", "LaporanRekapReturPembelianPerTanggalSubTotal('01/03/24','31/03/24')", "1170.00");
        // One day: the last one of March, up to its last second.
        row("one day jual", "LaporanPenjualanPerTanggal(1,1,'31/03/24','31/03/24')", "3.00");
        row("one day beli retur", "LaporanPembelianReturPerTanggal(1,1,'31/03/24','31/03/24')", "3.00");
        row("first of april alone", "LaporanPenjualanPerTanggal(1,1,'01/04/24','01/04/24')", "5.00");
        row("four-digit years", "LaporanPenjualanPerTanggal(1,1,'01/03/2024','31/03/2024')", "13.00");
        // Nothing matches: 0, never NULL, for every kind of figure.
        row("none jual qty", "LaporanPenjualanPerTanggal(9,1,'01/03/24','31/03/24')", "0.00");
        row("none jual termurah", "LaporanHargaTerMurahPenjualanPerTanggal(9,1,'01/03/24','31/03/24')", "0.00");
        row("none beli termahal", "LaporanHargaTerMahalPembelianPerTanggal(1,1,'01/01/23','31/01/23')", "0.00");
        row("none beli retur kembali", "LaporanPembelianReturKembaliPerTanggal(2,1,'01/03/24','31/03/24')", "0.00");
        row("none rekap jual", "LaporanRekapPenjualanPerTanggalSubTotal('01/01/23','31/01/23')", "0.00");
        row("none rekap retur beli", "LaporanRekapReturPembelianPerTanggalSubTotal('01/01/23','31/01/23')", "0.00");
        row("reversed period", "LaporanRekapPenjualanPerTanggalSubTotal('31/03/24','01/03/24')", "0.00");
    }
    void figures()
    {
        QFETCH(QString, call);
        QFETCH(QString, expected);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT IFNULL(%1, 'NULL')").arg(call)), expected);
    }

    // A bound that is no date fails with a message naming it, instead of
    // reporting an empty period.
    void boundThatIsNoDateIsRefused_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("text") << "LaporanPenjualanPerTanggal(1,1,'abc','31/03/24')";
        QTest::newRow("no such day") << "LaporanPembelianPerTanggal(1,1,'01/03/24','31/02/24')";
        QTest::newRow("empty") << "LaporanRekapPenjualanPerTanggalSubTotal('','31/03/24')";
        QTest::newRow("day 0") << "LaporanRekapPembelianPerTanggalSubTotal('00/03/24','31/03/24')";
    }
    void boundThatIsNoDateIsRefused()
    {
        QFETCH(QString, call);
        const QString answer = TestDatabase::scalar(QStringLiteral("SELECT %1").arg(call));
        QVERIFY2(answer.contains(QStringLiteral("Tanggal laporan tidak valid")), qPrintable(answer));
    }
};

QTEST_GUILESS_MAIN(TestReportFunctions)
#include "test_reportfunctions.moc"
