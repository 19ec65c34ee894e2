// The sales and purchase windows when the server fails the note's last
// line: the window shows the failure with the server's text, nothing of the
// note is written, and the entries stay in the grid to be saved again.

#include "activeuser.h"
#include "formpembelian.h"
#include "formpenjualan.h"
#include "linegrid.h"
#include "linetable.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

QLineEdit *edit(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, QString::fromLatin1(name)); }

// Counts the rows that the reader gets from the DBGrid1 table view when it reads the Kode and Qty
// columns. After a failed save the tests expect both entered lines, so 2, and after a successful
// one they expect 0.
int gridRows(QWidget *w)
{
    return int(LineGridReader::rows(Driver::find<QTableView>(w, QStringLiteral("DBGrid1")), {"Kode", "Qty"}).size());
}

// What a failed save must not have touched.
QString written()
{
    // Packs several values into one string: row counts of the sales and purchase headers and
    // details, the stock card and both daily reports, the summed DSatuan stock and the stored
    // document numbers. One equality check can then cover all of them, since any inserted row or
    // stock change alters the string.
    return scalar("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM HPenjualan), (SELECT COUNT(*) FROM DPenjualan), "
                  "(SELECT COUNT(*) FROM HPembelian), (SELECT COUNT(*) FROM DPembelian), (SELECT COUNT(*) FROM KartuStok), "
                  "(SELECT COUNT(*) FROM LaporanPenjualanHarian), (SELECT COUNT(*) FROM LaporanPembelianHarian), "
                  "(SELECT SUM(Stok) FROM DSatuan), (SELECT GROUP_CONCAT(Nomor ORDER BY Jenis) FROM NomorDokumen))");
}

// The server fails a line of item 8 with quantity 3: the window's last one.
bool failLastLine(const char *table)
{
    QString error;
    // The trigger runs BEFORE INSERT, so the matching row is refused with SQLSTATE 45000 and the
    // text 'gagal uji', which the tests look for in the window's error. Each window appends item 8
    // with quantity 3 after item 7 with quantity 2, so the earlier line reaches the server first.
    // An unchanged snapshot then shows that line was not kept either.
    const bool ok = execSql(Session::db(),
                            QStringLiteral("CREATE TRIGGER uji_gagal BEFORE INSERT ON %1 FOR EACH ROW "
                                           "IF NEW.IDTypeBarang = 8 AND NEW.Qty = 3 THEN "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gagal uji'; END IF")
                                .arg(QLatin1String(table)),
                            {}, &error);
    // If the trigger cannot be created, the server's message is printed and false is returned, so
    // the caller's QVERIFY fails before any key is pressed.
    if (!ok)
        qWarning("%s", qPrintable(error));
    return ok;
}

} // namespace

class TestFaultWindows : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("faultwindows")};

private Q_SLOTS:
    // Sets up the settings, one unit each for items 7 and 8 with stock 50, one customer, one
    // supplier and the active user. This runs once for both tests.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "UPDATE settingawal SET ubahhargajual=0, hargaaktif='HargaSistem', barangsama='Sama', "
            "  barcodemode='Input Langsung';"
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','TOKO BERKAH','Jl. Pasar 3',14,'0');"
            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','PT SUMBER AIR','Jl. Gatot Subroto 1',30,'0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','A001'),(8,1,'TEH BOTOL','T001');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,1,'',0,50,900,1500,0,1400,0,0,0),(8,1,'',0,50,3000,5000,0,4500,0,0,0);", &error),
                 qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
    }
    // Runs after each test function and is also called inside each test to lift the failure before
    // the retry. IF EXISTS keeps the second drop from failing.
    void cleanup() { execSql(Session::db(), QStringLiteral("DROP TRIGGER IF EXISTS uji_gagal")); }

    void salesWindowKeepsTheNote()
    {
        ScriptedMessages messages;
        TFormPenjualan window;
        Driver::open(&window);
        QApplication::setActiveWindow(&window);
        Driver::type(edit(&window, "EditKodeCustomer"), "00001");
        window.lines()->append({7, "A001", "AQUA 600", 1, "PCS", "1.500,00", "2", "0", "0,00"});
        window.lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "5.000,00", "3", "0", "0,00"});
        // The snapshot is taken before the trigger exists and before any save, so it is the
        // baseline for the failed save.
        const QString before = written();
        QVERIFY(failLastLine("DPenjualan"));

        QTest::keyClick(&window, Qt::Key_F9);

        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).contains("gagal uji"), qPrintable(messages.texts("error").at(0)));
        QVERIFY(!messages.texts().contains("Data telah disimpan"));
        // The snapshot must match exactly: no header, detail, stock card, report, stock or
        // document-number change survived the failed save.
        QCOMPARE(written(), before);
        QCOMPARE(gridRows(&window), 2);
        QCOMPARE(edit(&window, "EditKodeCustomer")->text(), QStringLiteral("00001"));

        // Once the server accepts it, the same entries save.
        cleanup();
        messages.clear();
        QTest::keyClick(&window, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList());
        // The details come back in insertion order as quantities 2 then 3, so both lines were
        // saved from the kept grid.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(Qty ORDER BY IDDPenjualan) FROM DPenjualan"), QStringLiteral("2.00,3.00"));
        // After a save succeeds the grid is emptied, unlike after the failure.
        QCOMPARE(gridRows(&window), 0);
        window.hide();
    }

    void purchaseWindowKeepsTheNote()
    {
        ScriptedMessages messages;
        TFormPembelian window;
        Driver::open(&window);
        QApplication::setActiveWindow(&window);
        // The purchase window also takes a document number, and the test checks it is still there
        // after the failed save.
        Driver::type(edit(&window, "EditNoBukti"), "PB9");
        Driver::type(edit(&window, "EditKodeSupplier"), "00001");
        window.lines()->append({7, "A001", "AQUA 600", 1, "PCS", "1.000,00", "2", "0", "0,00"});
        window.lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "3.000,00", "3", "0", "0,00"});
        const QString before = written();
        QVERIFY(failLastLine("DPembelian"));

        QTest::keyClick(&window, Qt::Key_F9);

        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).contains("gagal uji"), qPrintable(messages.texts("error").at(0)));
        QVERIFY(!messages.texts().contains("Data telah disimpan"));
        QCOMPARE(written(), before);
        QCOMPARE(gridRows(&window), 2);
        QCOMPARE(edit(&window, "EditNoBukti")->text(), QStringLiteral("PB9"));

        cleanup();
        messages.clear();
        QTest::keyClick(&window, Qt::Key_F9);
        // After a successful purchase save the only message shown is the confirmation, so no error
        // and no extra question appear.
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QCOMPARE(scalar("SELECT GROUP_CONCAT(Qty ORDER BY IDTypeBarang) FROM DPembelian"), QStringLiteral("2.00,3.00"));
        window.hide();
    }
};

QTEST_MAIN(TestFaultWindows)
#include "test_faultwindows.moc"
