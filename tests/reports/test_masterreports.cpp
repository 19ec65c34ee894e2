// The printed supplier and customer lists: the address filter as typed,
// partners with Flag other than '0' never listed, the empty message with
// no preview, the address emptied on showing.

#include "formlaporanpelanggan.h"
#include "formlaporansupplier.h"
#include "masterreportwindow.h"
#include "pagetext.h"
#include "reportswindows.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// Drives the supplier and customer list windows through their shared MasterReportWindow base and
// checks what they print. initTestCase seeds the partners once for every test, with one flagged
// row in each table and a supplier whose name and address hold '%'. cleanup hides the windows
// after each test. printedLists types an address, presses Enter, and reads either the single error
// message or the tab-separated preview that ScriptedMessages captured. printedAsPdf fills each
// partner's template straight from its query, without a window, and registered checks the registry
// ids.
class TestMasterReports : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("masterreports")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        // All partners go in with one call. 'Merdeka' appears in the addresses of S0001, S0003,
        // C0001 and C0003, but only the '0'-flagged S0001 and C0001 are expected in any list.
        QVERIFY2(m_db.runSql("INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, Telp, Flag) VALUES"
                             " ('S0001','CV Sumber','Jl. Merdeka 1, Solo','0271-1','0'),"
                             " ('S0002','PT Abadi','Jl. Sudirman 5','','0'),"
                             " ('S0003','UD Lama','Jl. Merdeka 9','','1'),"
                             " ('S0004','Toko 100%','Gang50%Diskon','','0');"
                             "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Flag) VALUES"
                             " ('C0001','Budi','Jl. Merdeka 3','0'),('C0002','Ani','Pasar Baru','0'),"
                             " ('C0003','Cici','Jl. Merdeka 7','2');",
                             &error),
                 qPrintable(error));
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // Enter prints (the default button); the window stays open. Names in
    // the preview's order; a text no address holds shows the message.
    void printedLists_data()
    {
        QTest::addColumn<bool>("suppliers");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("empty");
        const QString none;
        QTest::newRow("suppliers, all") << true << "" << QStringList{"CV Sumber", "PT Abadi", "Toko 100%"} << none;
        // Lower-case 'merdeka' still finds 'Jl. Merdeka 1, Solo', so the filter ignores case.
        // S0003 at Jl. Merdeka 9 drops out only because of its flag.
        QTest::newRow("suppliers, merdeka; flag 1 absent") << true << "merdeka" << QStringList{"CV Sumber"} << none;
        // Trimmed, "5" would also match Gang50%Diskon.
        QTest::newRow("suppliers, untrimmed") << true << " 5" << QStringList{"PT Abadi"} << none;
        QTest::newRow("suppliers, none")
            << true << "Kalimantan" << QStringList{} << "Tidak ada data supplier yang dapat ditampilkan!!!";
        // Ani comes before Budi although Budi's id C0001 is lower, so the preview is not in id
        // order.
        QTest::newRow("customers, all; flag 2 absent") << false << "" << QStringList{"Ani", "Budi"} << none;
        // 'Solo' appears only in a supplier address, so this row shows that the customer window
        // filters its own table.
        QTest::newRow("customers, none")
            << false << "Solo" << QStringList{} << "Tidak ada data pelanggan yang dapat ditampilkan!!!";
    }
    void printedLists()
    {
        QFETCH(bool, suppliers);
        QFETCH(QString, address);
        QFETCH(QStringList, listed);
        QFETCH(QString, empty);
        TFormLaporanSupplier supplierWindow;
        TFormLaporanPelanggan customerWindow;
        // The conditional needs both branches to have one type, hence the cast to the base. Both
        // windows are built for every row, but only the chosen one is opened.
        MasterReportWindow &w = suppliers ? static_cast<MasterReportWindow &>(supplierWindow) : customerWindow;
        w.addressEdit()->setText("left from before");
        Driver::open(&w);
        QCOMPARE(w.addressEdit()->text(), QString());
        // Created after opening, so it records only the messages and previews raised by the print.
        ScriptedMessages messages;
        Driver::type(w.addressEdit(), address);
        Driver::press(&w, Qt::Key_Return);
        QVERIFY(w.isVisible());
        if (!empty.isEmpty()) {
            QCOMPARE(messages.texts("error"), QStringList{empty});
            QVERIFY(messages.previews.isEmpty());
            return;
        }
        QCOMPARE(messages.previews.size(), 1);
        QStringList names;
        const QStringList all{"CV Sumber", "PT Abadi", "UD Lama", "Toko 100%", "Budi", "Ani", "Cici"};
        // Each preview line is split into tab-separated cells, and a name counts only when it
        // equals a whole cell. Names are gathered in line order, which is how the expected order
        // is checked.
        for (const QString &line : messages.previews.at(0).split('\n'))
            for (const QString &name : all)
                if (line.split('\t').contains(name))
                    names << name;
        QCOMPARE(names, listed);
    }

    // Both templates as PDF, read back with pdftotext.
    void printedAsPdf()
    {
        for (auto partner : {MasterReports::Partner::Supplier, MasterReports::Partner::Customer}) {
            // Bypasses the windows and fills the template from MasterReports::list with 'Merdeka'.
            // In each table that leaves one unflagged partner, hence 'Jumlah: 1'.
            const auto report = prepareTemplateReport(MasterReports::templateName(partner),
                                                      {.queries = {MasterReports::list(partner, "Merdeka")}});
            QVERIFY2(report, qPrintable(report.error()));
            const auto rendered = report->render();
            QVERIFY2(rendered, qPrintable(rendered.error()));
            QTemporaryDir dir;
            QString error;
            QVERIFY2(rendered->savePdf(dir.filePath("master.pdf"), &error), qPrintable(error));
            const QString text = pdfFileText(dir.filePath("master.pdf"), &error);
            QVERIFY2(!text.isNull(), qPrintable(error));
            QVERIFY2(text.contains(partner == MasterReports::Partner::Supplier ? "Jl. Merdeka 1, Solo" : "Jl. Merdeka 3")
                         && text.contains("Jumlah: 1"),
                     qPrintable(text));
        }
    }

    // Registered under the menu ids.
    void registered()
    {
        WindowRegistry::clear();
        registerReportWindows();
        for (const char *id : {"RekapPenjualan", "RekapPembelian", "HargaPenjualanTer", "HargaPembelianTer",
                               "LaporanSupplier", "LaporanPelanggan"})
            QVERIFY2(WindowRegistry::has(id), id);
    }
};

QTEST_MAIN(TestMasterReports)
#include "test_masterreports.moc"
