// The return lists and "Grand + Titipan" driven as a user does, on a real
// server over the trade fixture: a note's own flagged lines and its later
// returns in one list, notes chosen by their own date (a later return of a
// note in the period counts, a return in the period of a later note does
// not), and an item the agents alone sold in the summary.

#include "datagrid.h"
#include "formlaporandetailpenjualanpertanggal.h"
#include "formlaporanreturpembelianpertanggal.h"
#include "formlaporanreturpenjualanpertanggal.h"
#include "linegrid.h"
#include "reportswindows.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "tradefixture.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Driver::setPeriod;

} // namespace

class TestReturnReports : public QObject
{
    Q_OBJECT

    TestDatabase m_db{QStringLiteral("returnreports")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        QVERIFY2(TradeFixture::load(&error), qPrintable(error));
        const char *const statements[] = {
            // Returns of the March notes, one made in April, and one in
            // March of the April note.
            "INSERT INTO ReturJual (IDSatuan, IDTypeBarang, IDUser, IDPenjualan, Tanggal, Pembawa, Jumlah) VALUES "
            "(12, 201, '7', 'PJ00000001', '2024-03-05', 'ANDI', 1),"
            "(11, 201, '7', 'PJ00000002', '2024-04-02', 'SOPIR', 1.5),"
            "(11, 201, '7', 'PJ00000003', '2024-03-20', 'ANDI', 4)",
            "INSERT INTO HPembelian (IDPembelian, IDUser, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier, BayarKredit, "
            "Total, GrandTotal) VALUES ('PB00000002', '7', '00001', '2024-04-05', 'PB0001/04/24', 'SUP-80', '0', 0, 0)",
            "INSERT INTO ReturBeli (IDUser, IDTypeBarang, IDPembelian, IDSatuan, Tanggal, Jumlah) VALUES "
            "('7', 201, 'PB00000001', 11, '2024-03-10', 2), ('7', 201, 'PB00000002', 11, '2024-03-20', 9)",
            // The agents: Sikat and Lampu sold, Lampu partly given back;
            // April's notes lie outside the period.
            "SET @TanpaGerakStok = 1",
            "INSERT INTO HTitipanTerjual (IDTitipanTerjual, IDAgen, Tanggal) VALUES "
            "('TJ00000001', '00001', '2024-03-10 09:00:00'), ('TJ00000002', '00001', '2024-04-10 09:00:00')",
            "INSERT INTO DTitipanTerjual (IDTitipanTerjual, IDSatuan, IDTypeBarang, Qty) VALUES "
            "('TJ00000001', 11, 202, 4), ('TJ00000001', 11, 203, 6), ('TJ00000002', 11, 203, 100)",
            "INSERT INTO HKembaliTitipan (IDKembaliTitipan, IDAgen, Tanggal) VALUES ('KT00000001', '00001', '2024-03-31 23:00:00')",
            "INSERT INTO DKembaliTitipan (IDKembaliTitipan, IDSatuan, IDTypeBarang, Qty) VALUES ('KT00000001', 11, 203, 1)",
            "SET @TanpaGerakStok = NULL",
        };
        for (const char *sql : statements)
            QVERIFY2(execSql(Session::db(), QString::fromUtf8(sql), {}, &error), qPrintable(error + "\n" + sql));
        registerReportWindows();
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // March's sales notes: the flagged line "Langsung" and the ReturJual
    // rows of those notes, also the one made in April; not the March return
    // of the April note.
    void salesReturns()
    {
        ScriptedMessages messages;
        TFormLaporanReturPenjualanPerTanggal w;
        Driver::open(&w);
        QCOMPARE(w.windowTitle(), QString("  Laporan Retur Penjualan Per Tanggal"));
        QCOMPARE(Driver::find<QDateEdit>(&w, "EditTanggalAwal")->date(), QDate::currentDate().addDays(-30));
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(LineGridReader::modelText(w.list()),
                 (QStringList{"Tanggal\tNama Pelanggan\tNama Barang\tSatuan\tQty\tNama Pembawa\tNo. Sistem\tNo. Nota Jual",
                              "01-03-24\tBudi\tSabun & <Wangi>\tLUSIN\t2\tLangsung\tPJ00000001\tPJB0001/03/24",
                              "05-03-24\tBudi\tSabun & <Wangi>\tLUSIN\t1\tANDI\tPJ00000001\tPJB0001/03/24",
                              "02-04-24\t\tSabun & <Wangi>\tPCS\t1,5\tSOPIR\tPJ00000002\tPJB0002/03/24"}));

        setPeriod(&w, QDate(2024, 5, 1), QDate(2024, 5, 31));
        Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
        QVERIFY(w.list()->isOpen() && w.list()->isEmpty());
    }

    // The purchase returns of March's notes by return date; the return of
    // the April note stays out.
    void purchaseReturns()
    {
        ScriptedMessages messages;
        TFormLaporanReturPembelianPerTanggal w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::press(&w, Qt::Key_F5);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(LineGridReader::modelText(w.list()),
                 (QStringList{"Tanggal\tNama Supplier\tNama Barang\tSatuan\tQty\tNo. Sistem\tNo. Bukti Toko\tNo. Bukti Supplier",
                              "10-03-24\tCV Sumber\tSabun & <Wangi>\tPCS\t2\tPB00000001\tPB0001/03/24\tSUP-77"}));
    }

    // Every customer's sales beside the agents': Lampu, sold by agents
    // only, has its row; April's agent note does not count.
    void grandWithConsignment()
    {
        ScriptedMessages messages;
        TFormLaporanDetailPenjualanPerTanggal w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::find<QPushButton>(&w, "TombolGrandTitipan")->click();
        QCOMPARE(messages.texts(), QStringList{"Grand Penjualan + Titipan"});
        const QStringList lines = messages.previews.at(0).split('\n');
        const QStringList expected{"ID Cust\t: Semua",
                                   "Periode\t: 01/03/2024  -  31/03/2024",
                                   "Keterangan : (Penjualan ) (Titipan) (Penjualan + Titipan)",
                                   "T E R J U A L\tR E T U R",
                                   "Kode\tNama Barang\tKategori\tSatuan\tJual\tTitip\tTotal\tJual\tTitip\tTotal",
                                   "A01\tSabun & <Wangi>\tSABUN\tLUSIN\t13\t0\t13\t2\t0\t2",
                                   "A01\tSabun & <Wangi>\tSABUN\tPCS\t3\t0\t3\t0\t0\t0",
                                   "B01\tSikat\tSABUN\tPCS\t3\t4\t7\t0\t0\t0",
                                   "C01\tLampu\tSABUN\tPCS\t0\t6\t6\t0\t1\t1",
                                   "Total:\t19\t10\t29\t2\t1\t3"};
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + "\n---\n" + messages.previews.at(0)));

        messages.clear();
        setPeriod(&w, QDate(2024, 5, 1), QDate(2024, 5, 31));
        Driver::find<QPushButton>(&w, "TombolGrandTitipan")->click();
        QCOMPARE(messages.texts(), QStringList{"Tidak data yang dapat ditampilkan!!!"});
    }

    // A server error while reading is shown; the list is emptied and the
    // window stays open for another try.
    void readErrorShown()
    {
        QString error;
        QVERIFY2(execSql(Session::db(), "RENAME TABLE ReturJual TO ReturJualLama", {}, &error), qPrintable(error));
        ScriptedMessages messages;
        TFormLaporanReturPenjualanPerTanggal w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::press(&w, Qt::Key_Return);
        QVERIFY(execSql(Session::db(), "RENAME TABLE ReturJualLama TO ReturJual"));
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).contains("returjual", Qt::CaseInsensitive), qPrintable(messages.last()));
        QVERIFY(!w.list()->isOpen());
        QVERIFY(w.isVisible());
    }

    void registeredUnderMenuIds()
    {
        for (const char *id : {"LaporanReturPenjualan", "LaporanReturPembelian", "PenjualanPerKategori"})
            QVERIFY2(WindowRegistry::has(QString::fromLatin1(id)), id);
    }
};

QTEST_MAIN(TestReturnReports)
#include "test_returnreports.moc"
