// The note chooser, both correction windows, the tax invoice and the return
// windows on a real server, driven as a user drives them: a note corrected
// through the chooser keeps its own shipping, Next moves onto a tax note
// and its correction saves an invoice, the invoice preview, a note deleted
// elsewhere meanwhile, the tax window's free goods, and a return recorded
// from the chooser.

#include "activeuser.h"
#include "formkoreksipenjualandenganpajak.h"
#include "formpenjualandenganpajak.h"
#include "formpilihnotapenjualan.h"
#include "formpreviewfakturpajak.h"
#include "formpreviewnotajual.h"
#include "linegrid.h"
#include "notemath.h"
#include "notajualdataset.h"
#include "numbertext.h"
#include "salesstore.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using Driver::enter;

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }
QLineEdit *edit(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, QString::fromLatin1(name)); }
QPushButton *button(QWidget *w, const char *name) { return Driver::find<QPushButton>(w, QString::fromLatin1(name)); }

QList<QStringList> rows(QWidget *w, const char *grid, const QStringList &fields)
{
    return LineGridReader::rows(Driver::find<QTableView>(w, QString::fromLatin1(grid)), fields);
}

QString pdfText(const RenderedReport *report)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("faktur.pdf");
    if (!report || !report->savePdf(pdf))
        return QStringLiteral("no report");
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Ctrl+Enter in the chooser, the active window again.
void act(QWidget &picker)
{
    QApplication::setActiveWindow(&picker);
    QTest::keyClick(&picker, Qt::Key_Return, Qt::ControlModifier);
}

// The chooser, on today's notes, with its list read.
TFormPilihNotaPenjualan &chooser(TFormPilihNotaPenjualan::Mode mode)
{
    auto &picker = sharedWindow<TFormPilihNotaPenjualan>();
    picker.setMode(mode);
    Driver::open(&picker);
    picker.showList();
    return picker;
}

} // namespace

class TestFormKoreksiPenjualan : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formkoreksipenjualan")};

    // A plain note of today: 2 x A0001 DUS and 1 x T0001, shipped 3 x 2.500.
    QString plainNote(const QString &time = QStringLiteral("10:00"))
    {
        QString error;
        SalesNote n;
        n.idUser = QStringLiteral("1");
        n.idCustomer = QStringLiteral("00001");
        n.tanggal = QDateTime(QDate::currentDate(), QTime::fromString(time, "hh:mm"));
        n.noBuktiToko = QStringLiteral("PJB0001/01/26");
        n.kaliExpedisi = 3;
        n.hargaExpedisiPer = 2500;
        n.keteranganExpedisi = QStringLiteral("TITIPAN KILAT");
        n.idRutePengiriman = 9;
        SalesLine a;
        a.idTypeBarang = 7;
        a.idSatuan = 2;
        a.hargaSat = 36000;
        a.qty = 2;
        SalesLine t;
        t.idTypeBarang = 8;
        t.idSatuan = 1;
        t.hargaSat = 5000;
        t.qty = *NumberText::parse("1,5");
        n.lines = {a, t};
        n.recompute();
        const SalesStore::Result r = SalesStore::save(Session::db(), n);
        return r.ok ? r.idPenjualan : r.error;
    }

    QString taxNote(const QString &time)
    {
        SalesNote n;
        n.taxNote = true;
        n.idUser = QStringLiteral("1");
        n.idCustomer = QStringLiteral("00001");
        n.tanggal = QDateTime(QDate::currentDate(), QTime::fromString(time, "hh:mm"));
        n.noBuktiToko = QStringLiteral("PJA0001/01/26");
        n.diskonPersen = 10;
        n.diskonRp = 10000;
        n.pajakPersen = 10;
        SalesLine a;
        a.idTypeBarang = 8;
        a.idSatuan = 1;
        a.hargaSat = 10000;
        a.qty = 10;
        a.tax = 10;
        n.lines = {a};
        n.recompute();
        const SalesStore::Result r = SalesStore::save(Session::db(), n);
        return r.ok ? r.idPenjualan : r.error;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterKota (idkota, kota) VALUES (5,'BANDUNG');"
            "INSERT INTO MasterExpedisi (idexpedisi, expedisi) VALUES (3,'JNE');"
            "INSERT INTO RutePengiriman (idrutepengiriman, idexpedisi, idkotatujuan, hargaperkilo) VALUES (4,3,5,9000);"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, NPWP, BatasPelunasan, Flag, idrutepengiriman) "
            "  VALUES ('00001','TOKO BERKAH','Jl. Pasar 3\\nBandung','01.234.567.8-901',14,'0',4);"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KenaPajak) "
            "  VALUES (7,1,'AQUA 600','A0001','1'),(8,1,'TEH BOTOL','T0001','1'),(9,1,'KOPI','K0001','0');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,2,'',0,50,20000,36000,0,33000,0,31000,0),(7,1,'',0,50,900,1500,0,1400,0,1300,0),"
            "  (8,1,'',0,50,3000,5000,0,4500,0,4000,0),(9,1,'',0,50,3000,5000,0,4500,0,4000,0);"
            "UPDATE MasterTax SET TaxGlobal=10;"
            "UPDATE settingawal SET ubahhargajual=0, hargaaktif='HargaSistem', barangsama='Sama', "
            "  barcodemode='Input Langsung', pengurutannotajual='Urut Pemasukan', notajualaktif='/Laporan/NotaJual.frf';",
            &error), qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        Session::setProgramFolder(TestDatabase::programDir());
    }
    void init()
    {
        QVERIFY(m_db.runSql("DELETE FROM ReturJual; DELETE FROM FakturPajak; DELETE FROM HPenjualan; DELETE FROM KartuStok;"
                            "UPDATE DSatuan SET Stok=50"));
    }
    void cleanup()
    {
        sharedWindow<TFormPilihNotaPenjualan>().hide();
    }

    // Corrected through the chooser with one line changed, the note keeps
    // its number and its own shipping (3 x 2.500, not the customer's route
    // price): only the changed line moves the grand total. Next then opens
    // the tax note in the tax correction, whose save asks for the invoice.
    void correctThenNextOntoATaxNote()
    {
        ScriptedMessages messages;
        // The tax note at midnight: the correction below stores the plain
        // note with the time of day it runs at, and the list (newest first)
        // must keep the plain note ahead of the tax note whatever the clock.
        const QString tax = taxNote("00:00");
        const QString plain = plainNote("10:00");
        auto &picker = chooser(TFormPilihNotaPenjualan::Correction);
        QCOMPARE(picker.list()->currentValue("IDPenjualan").toString(), plain);

        QString shipping;
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormKoreksiPenjualan"));
            shipping = edit(d, "EditTotalExpedisi")->text();
            QCOMPARE(rows(d, "DBGrid1", {"Kode", "Qty", "SubtotalSblmPajak"}),
                     (QList<QStringList>{{"A0001", "2", "72.000,00"}, {"T0001", "1,5", "7.500,00"}}));
            enter(d, "EditKode", "T0001"); // one more: 2,5
            QTest::keyClick(d, Qt::Key_F9);
        });
        act(picker);
        QCOMPARE(shipping, QStringLiteral("7.500,00"));
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDPenjualan,kaliexpedisi,hargaexpedisiper,totalexpedisi,idrutepengiriman,"
                        "keteranganexpedisi,GrandTotal) FROM HPenjualan WHERE flag='0'"),
                 plain + "|3.00|2500.00|7500.00|9|TITIPAN KILAT|92000.00");
        QCOMPARE(scalar("SELECT GROUP_CONCAT(Qty ORDER BY IDDPenjualan) FROM DPenjualan WHERE IDPenjualan='" + plain + "'"),
                 QStringLiteral("2.00,2.50"));

        // Next from the plain note: the tax correction takes over, not modal.
        auto &taxWindow = sharedWindow<TFormKoreksiPenjualanDenganPajak>();
        Driver::onNextModal([&](QDialog *d) {
            button(d, "TombolNext")->click();
        });
        act(picker);
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(taxWindow.isVisible());
        QCOMPARE(taxWindow.idPenjualan(), tax);
        QCOMPARE(edit(&taxWindow, "EditGrandTotal")->text(), QStringLiteral("99.000,00"));
        QCOMPARE(rows(&taxWindow, "DBGrid1", {"Kode", "Tax", "Subtotal"}),
                 (QList<QStringList>{{"T0001", "10%", "110.000,00"}}));

        // F9: the invoice question, then its data, before the save.
        Driver::onNextModal([](QDialog *question) {
            Driver::onNextModal([](QDialog *data) {
                QCOMPARE(data->windowTitle(), QStringLiteral("Isi Data Faktur Pajak"));
                Driver::type(edit(data, "EditNomorSeri"), "010000260000000A");
                Driver::type(edit(data, "EditNPPKP"), "01.234.567.8-000.000");
                button(data, "TombolOK")->click();
            });
            button(question, "TombolStandart")->click();
        });
        QApplication::setActiveWindow(&taxWindow);
        QTest::keyClick(&taxWindow, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(!taxWindow.isVisible());
        QCOMPARE(scalar("SELECT CONCAT_WS('|',NomorSeri,NPPKP,Jenis) FROM FakturPajak WHERE IDPenjualan='" + tax + "'"),
                 QStringLiteral("010.000-26.0000000A|01.234.567.8-000.000|1"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',flag,GrandTotal,TotalPajak,TIME(Tanggal)) FROM HPenjualan WHERE IDPenjualan='"
                        + tax + "'"),
                 QStringLiteral("1|99000.00|9000.00|00:00:00"));

        // The invoice as printed: seller, buyer, first address line, NPWP,
        // lines, discount, tax base, tax and total.
        auto &preview = sharedWindow<TFormPreviewFakturPajak>();
        preview.setIdPenjualan(tax);
        QVERIFY(preview.prepare());
        const QString text = pdfText(preview.shownReport());
        for (const char *expected : {"FAKTUR PAJAK", "010.000-26.0000000A", "TOKO BERKAH", "Jl. Pasar 3", "01.234.567.8-901",
                                     "TEH BOTOL", "100.000,00", "10.000,00", "90.000,00", "9.000,00", "99.000,00"})
            QVERIFY2(text.contains(QString::fromLatin1(expected)), qPrintable(text));
        QVERIFY2(!text.contains("Bandung"), qPrintable(text));

        // On the note print a tax note's free goods count out, not back.
        QVERIFY(m_db.runSql("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES ('"
                            + tax + "', 7, 1, 2, '1')"));
        SqlStatement print(Session::db(), NotaJualDataset::sql(NotaJualDataset::LineOrder::ByEntry));
        print.bind(QStringLiteral("IDPenjualan"), tax);
        QVERIFY(print.exec());
        QStringList printed;
        while (print.query().next())
            printed << print.value("TypeBarang").toString() + "|" + print.value("realqty").toString();
        QCOMPARE(printed, (QStringList{"TEH BOTOL|10.00", "**AQUA 600|2.00"}));
    }

    // Without an invoice row: the message, nothing to print; with a
    // simplified one: the simplified template. A plain note in mode 2 is
    // refused by the chooser.
    void invoicePreviewByKind()
    {
        ScriptedMessages messages;
        const QString tax = taxNote("09:00");
        auto &preview = sharedWindow<TFormPreviewFakturPajak>();
        preview.setIdPenjualan(tax);
        QVERIFY(!preview.prepare());
        QCOMPARE(messages.texts(), QStringList{TFormPreviewFakturPajak::kNoInvoice});
        QVERIFY(!button(&preview, "TombolCetakNota")->isVisibleTo(&preview));

        QVERIFY(m_db.runSql("INSERT INTO FakturPajak VALUES ('" + tax + "', CURDATE(), '12345', '', '2')"));
        messages.clear();
        QVERIFY(preview.prepare());
        QVERIFY(button(&preview, "TombolCetakNota")->isVisibleTo(&preview));
        QVERIFY(preview.shownReport()->text().contains(QStringLiteral("FAKTUR PAJAK SEDERHANA")));

        plainNote("11:00");
        auto &picker = chooser(TFormPilihNotaPenjualan::TaxInvoice);
        act(picker);
        QCOMPARE(messages.texts(), QStringList{"Nota ini bukan nota dengan pajak!!"});
    }

    // The chooser's filters: entry n of the customers is the (n - 1)-th
    // named customer, the number is a bound pattern ("%" and "_" stay
    // wildcards, a quote is text), all dates for any user unless viewedit
    // keeps the user to the server's day; the list is read again at the
    // same row after a window closes. F8 of a paid note is refused.
    void chooserFilters()
    {
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Flag) VALUES ('00002','ANEKA','0');"
                            "UPDATE MasterUser SET viewedit='' WHERE IDUser='1'"));
        const QString first = plainNote("08:00");
        const QString second = plainNote("09:00");
        QVERIFY(execSql(Session::db(), "UPDATE HPenjualan SET NoBuktiToko=\"X'1\" WHERE IDPenjualan=:id", {{"id", first}}));
        QVERIFY(execSql(Session::db(), "UPDATE HPenjualan SET Tanggal=Tanggal - INTERVAL 3 DAY WHERE IDPenjualan=:id",
                        {{"id", second}}));
        auto &picker = chooser(TFormPilihNotaPenjualan::Correction);
        auto *partners = Driver::find<QListWidget>(&picker, "DaftarCustomer");
        QCOMPARE(partners->item(2)->text(), QStringLiteral("ANEKA"));
        auto *allDates = Driver::find<QCheckBox>(&picker, "CheckSemuaTanggal");
        QVERIFY(allDates->isEnabled());
        QCOMPARE(picker.list()->rowCountAll(), 1);
        allDates->setChecked(true);
        QVERIFY(picker.showList());
        QCOMPARE(picker.list()->rowCountAll(), 2);
        Driver::type(edit(&picker, "EditNoBukti"), "X'");
        QVERIFY(picker.showList());
        QCOMPARE(picker.list()->currentValue("IDPenjualan").toString(), first);
        partners->setCurrentRow(2); // ANEKA: none of hers
        QVERIFY(picker.showList());
        QVERIFY(picker.list()->isEmpty());
        partners->setCurrentRow(3); // TOKO BERKAH
        edit(&picker, "EditNoBukti")->clear();
        QVERIFY(picker.showList());
        picker.list()->setCurrentRow(1);

        QVERIFY(m_db.runSql("INSERT INTO HBayarPiutang VALUES ('BP1','00001','1',NOW(),'');"
                            "UPDATE HPenjualan SET BayarKredit='1', Sisa=GrandTotal WHERE IDPenjualan='" + second + "';"
                            "INSERT INTO DBayarPiutang VALUES ('" + second + "','BP1',1000,'')"));
        Driver::onNextModal([&](QDialog *d) {
            messages.answers << true;
            QTest::keyClick(d, Qt::Key_F8);
            QVERIFY(d->isVisible());
            messages.answers << false;
            d->reject();
        });
        act(picker);
        QCOMPARE(picker.list()->currentRow(), 1);
        QVERIFY2(messages.texts("error").value(0).startsWith("Gagal dihapus!!!\nNota penjualan " + second
                                                            + " sudah memiliki pembayaran piutang"),
                 qPrintable(messages.texts("error").value(0)));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("2"));

        QVERIFY(m_db.runSql("UPDATE MasterUser SET viewedit='Tanggal Hari Aktif' WHERE IDUser='1'"));
        QVERIFY(picker.showList());
        QVERIFY(!allDates->isChecked());
        QVERIFY(!allDates->isEnabled());
        QVERIFY(!Driver::find<QDateEdit>(&picker, "EditTanggal")->isEnabled());
        QCOMPARE(picker.list()->rowCountAll(), 1);
        QVERIFY(m_db.runSql("UPDATE MasterUser SET viewedit='' WHERE IDUser='1'; DELETE FROM HBayarPiutang"));
    }

    // A note deleted on another workstation while its correction is open:
    // F9 is refused and the note is not created again.
    void noteDeletedElsewhereThenF9()
    {
        ScriptedMessages messages;
        const QString plain = plainNote();
        auto &picker = chooser(TFormPilihNotaPenjualan::Correction);
        Driver::onNextModal([&](QDialog *d) {
            QVERIFY(execSql(Session::db(), "DELETE FROM HPenjualan WHERE IDPenjualan=:id", {{"id", plain}}));
            QTest::keyClick(d, Qt::Key_F9);
            QVERIFY(d->isVisible());
            messages.answers << false;
            d->reject();
        });
        act(picker);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("Gagal disimpan, terdapat kesalahan!!! Nota penjualan " + plain
                                                         + " tidak ditemukan"),
                 qPrintable(messages.texts("error").at(0)));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DPenjualan"), QStringLiteral("0"));
    }

    // The tax window: a bonus line without an item is refused; two free
    // items leave the total alone and go out of stock as a sale.
    void taxWindowFreeGoods()
    {
        ScriptedMessages messages;
        TFormPenjualanDenganPajak window;
        Driver::open(&window);
        QApplication::setActiveWindow(&window);
        QCOMPARE(edit(&window, "EditNoBukti")->text().left(3), QStringLiteral("PJA"));
        Driver::type(edit(&window, "EditKodeCustomer"), "00001");
        QCOMPARE(edit(&window, "EditNamaCustomer")->text(), QStringLiteral("TOKO BERKAH"));
        enter(&window, "EditKode", "K0001"); // not taxable: not found by typing
        QVERIFY(edit(&window, "EditNamaBarang")->text().isEmpty());
        enter(&window, "EditKode", "A0001");
        Driver::find<QComboBox>(&window, "EditSatuan")->setCurrentIndex(0); // DUS
        enter(&window, "EditQty", "2");
        enter(&window, "EditDiscPersen", "0");
        enter(&window, "EditDiscRp", "0");
        enter(&window, "EditQtyBonus", "2");
        QCOMPARE(messages.texts(), QStringList{"Kode barang tidak ditemukan"});
        enter(&window, "EditKodeBonus", "T0001");
        enter(&window, "EditQtyBonus", "2");
        QCOMPARE(rows(&window, "DBGrid2", {"Kode", "Tax", "HargaSat", "Qty", "Subtotal"}),
                 (QList<QStringList>{{"T0001", "10%", "0,00", "2", "0,00"}}));
        Driver::type(edit(&window, "EditPajak"), "10");
        QCOMPARE(edit(&window, "EditGrandTotal")->text(), QStringLiteral("79.200,00"));

        messages.clear();
        Driver::onNextModal([](QDialog *question) { button(question, "TombolTidakPakai")->click(); });
        Driver::onNextModal([](QDialog *print) { print->reject(); });
        QTest::keyClick(&window, Qt::Key_F9);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Total,TotalPajak,GrandTotal,flag) FROM HPenjualan"),
                 QStringLiteral("72000.00|7200.00|79200.00|1"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',Jenis,Keluar,SisaStok)) FROM KartuStok WHERE IDTypeBarang=8"),
                 QStringLiteral("2:2.00:48.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM FakturPajak"), QStringLiteral("0"));
        window.hide();
    }

    // A note of another kind (an imported one) keeps its kind through a
    // correction in either window.
    void correctionKeepsTheNoteKind_data()
    {
        QTest::addColumn<bool>("tax");
        QTest::newRow("plain") << false;
        QTest::newRow("with tax") << true;
    }
    void correctionKeepsTheNoteKind()
    {
        QFETCH(bool, tax);
        ScriptedMessages messages;
        const QString id = tax ? taxNote("10:00") : plainNote("10:00");
        QVERIFY(m_db.runSql("UPDATE HPenjualan SET JenisNota=2"));
        auto &picker = chooser(TFormPilihNotaPenjualan::Correction);
        Driver::onNextModal([&](QDialog *d) {
            if (tax)
                Driver::onNextModal([](QDialog *question) { button(question, "TombolTidakPakai")->click(); });
            QTest::keyClick(d, Qt::Key_F9);
        });
        act(picker);
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDPenjualan,JenisNota) FROM HPenjualan"), id + "|2");
    }

    // A credit note whose discounts were typed as amounts (on its line and
    // on the note), corrected without a change in either window, keeps
    // every stored figure: the amount is not made again from the percent.
    void unchangedNoteKeepsItsFigures_data()
    {
        QTest::addColumn<bool>("tax");
        QTest::newRow("plain") << false;
        QTest::newRow("with tax") << true;
    }
    void unchangedNoteKeepsItsFigures()
    {
        QFETCH(bool, tax);
        ScriptedMessages messages;
        SalesNote n;
        n.taxNote = tax;
        n.idUser = QStringLiteral("1");
        n.idCustomer = QStringLiteral("00001");
        n.tanggal = QDateTime(QDate::currentDate(), QTime(10, 0));
        n.noBuktiToko = QStringLiteral("PJB0009/01/26");
        n.kredit = true;
        n.uangMuka = 1000;
        n.batasTanggal = QDate::currentDate().addDays(14);
        n.pajakPersen = tax ? 10 : 0;
        SalesLine a;
        a.idTypeBarang = 7;
        a.idSatuan = 2;
        a.hargaSat = 36000;
        a.qty = *NumberText::parse("8,5");
        a.diskonPersen = *NumberText::parse("1,5");
        a.diskonRp = *NumberText::parse("333,33");
        a.tax = tax ? 10 : 0;
        n.lines = {a};
        n.diskonRp = 10000;
        n.recompute();
        // The percent the window shows for the typed amount.
        n.diskonPersen = *NoteMath::percentFromDiscount(n.total, n.diskonRp);
        n.recompute();
        const SalesStore::Result r = SalesStore::save(Session::db(), n);
        QVERIFY2(r.ok, qPrintable(r.error));
        const QString figures = QStringLiteral(
            "SELECT CONCAT_WS('|',h.Total,h.DiskonPersen,h.DiskonRp,h.TotalPajak,h.PajakPersen,h.GrandTotal,h.UangMuka,"
            "h.Sisa,d.HargaSat,d.Qty,d.DiskonPersen,d.DiskonRp,d.HargaStlhDiskon,d.Subtotal,d.SubTotalSblmPajak) "
            "FROM HPenjualan h JOIN DPenjualan d USING (IDPenjualan)");
        const QString before = scalar(figures);

        auto &picker = chooser(TFormPilihNotaPenjualan::Correction);
        QString amount;
        Driver::onNextModal([&](QDialog *d) {
            amount = edit(d, "EditDiskonAkhirRp")->text();
            if (tax)
                Driver::onNextModal([](QDialog *question) { button(question, "TombolTidakPakai")->click(); });
            QTest::keyClick(d, Qt::Key_F9);
        });
        act(picker);
        QCOMPARE(NumberText::parseOrZero(amount), Decimal(10000));
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(scalar(figures), before);
    }

    // Moving through the customers with the keys lists each one's notes,
    // so Ctrl+Enter never opens a note of the customer chosen before.
    void chooserFollowsTheCustomerKeys()
    {
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("INSERT IGNORE INTO MasterCustomer (IDCustomer, NamaLengkap, Flag) VALUES ('00002','ANEKA','0')"));
        plainNote();
        auto &picker = chooser(TFormPilihNotaPenjualan::Correction);
        auto *partners = Driver::find<QListWidget>(&picker, "DaftarCustomer");
        QCOMPARE(picker.list()->rowCountAll(), 1);
        partners->setFocus();
        QTest::keyClick(partners, Qt::Key_Down); // "[Customer tanpa nama]"
        QCOMPARE(partners->currentRow(), 1);
        QVERIFY(picker.list()->isEmpty());
        // A window opened by Ctrl+Enter is closed again and counted.
        bool opened = false;
        QTimer guard;
        guard.setInterval(10);
        QObject::connect(&guard, &QTimer::timeout, &guard, [&] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d->isVisible()) {
                opened = true;
                d->reject();
            }
        });
        guard.start();
        messages.answers << false;
        QTest::keyClick(partners, Qt::Key_Return, Qt::ControlModifier);
        guard.stop();
        QVERIFY(!opened);
        QTest::keyClick(partners, Qt::Key_End); // TOKO BERKAH
        QCOMPARE(picker.list()->rowCountAll(), 1);
        QTest::keyClick(partners, Qt::Key_Up); // ANEKA
        QVERIFY(picker.list()->isEmpty());
    }

    // Ctrl+Del in the return window deletes no line of the note.
    void returnWindowCtrlDelDeletesNothing()
    {
        ScriptedMessages messages;
        const QString plain = plainNote();
        QVERIFY(m_db.runSql("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, FlagBonus) "
                            "VALUES ('" + plain + "', 7, 1, 1500, 1, '1')"));
        auto &picker = chooser(TFormPilihNotaPenjualan::Return);
        int sold = -1;
        int back = -1;
        Driver::onNextModal([&](QDialog *window) {
            for (const char *name : {"DBGrid1", "EditKode", "DBGrid2"}) {
                auto *field = Driver::find<QWidget>(window, QString::fromLatin1(name));
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Delete, Qt::ControlModifier);
            }
            sold = rows(window, "DBGrid1", {"Kode"}).size();
            back = rows(window, "DBGrid2", {"Kode"}).size();
            messages.answers << true;
            window->reject();
        });
        act(picker);
        QCOMPARE(sold, 2);
        QCOMPARE(back, 1);
        QCOMPARE(messages.texts("yesno"), QStringList{"Apakah yakin akan keluar?"});
    }

    // A return recorded as a user records it: the note from the chooser,
    // Ctrl+Enter on its line, 5 back, 4 good, other goods (3 of T0001).
    void returnFromTheChooser()
    {
        ScriptedMessages messages;
        const QString plain = plainNote();
        auto &picker = chooser(TFormPilihNotaPenjualan::Return);
        QStringList listed;
        Driver::onNextModal([&](QDialog *window) {
            QCOMPARE(rows(window, "DBGrid1", {"Kode", "Qty", "SubtotalSblmPajak"}),
                     (QList<QStringList>{{"A0001", "2", "72.000,00"}, {"T0001", "1,5", "7.500,00"}}));
            Driver::onNextModal([&](QDialog *d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("  Edit Item Retur Barang  Penjualan"));
                Driver::type(edit(d, "EditJumlahRetur"), "5");
                Driver::type(edit(d, "EditJumlahBaik"), "4");
                auto *kind = Driver::find<QComboBox>(d, "EditJenisGanti");
                kind->setCurrentIndex(2);
                Q_EMIT kind->activated(2);
                Driver::type(edit(d, "EditKode2"), "T0001");
                Driver::type(edit(d, "EditQty2"), "3");
                button(d, "TombolSimpan")->click();
                for (int row = 0; row < 2; ++row) {
                    auto *list = Driver::find<QTableView>(d, "Daftar");
                    listed << list->model()->index(row, 3).data().toString();
                }
                d->reject();
            });
            auto *grid = Driver::find<QTableView>(window, "DBGrid1");
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
            messages.answers << true;
            window->reject();
        });
        act(picker);
        QCOMPARE(listed, (QStringList{"** Input Baru **", "Retur dengan barang lain"}));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDPenjualan,IDTypeBarang,IDSatuan,Jumlah,JumlahBaik,JenisGanti,"
                        "IDTypeBarangGanti,IDSatuanGanti,JumlahGanti,Uang) FROM ReturJual"),
                 plain + "|7|2|5.00|4.00|2|8|1|3.00|0.00");
        QCOMPARE(scalar("SELECT CONCAT(Stok) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=2"), QStringLiteral("52.00"));
        QCOMPARE(scalar("SELECT CONCAT(Stok) FROM DSatuan WHERE IDTypeBarang=8 AND IDSatuan=1"), QStringLiteral("45.50"));
        QCOMPARE(messages.texts("yesno"), QStringList{"Apakah yakin akan keluar?"});
    }
};

QTEST_MAIN(TestFormKoreksiPenjualan)
#include "test_formkoreksipenjualan.moc"
