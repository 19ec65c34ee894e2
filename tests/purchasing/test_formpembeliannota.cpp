// The purchase window's "Cetak Nota [F4]": disabled until a note is saved,
// then the note saved last, from NotaBeli.txt: sent raw to the private CUPS
// in text mode (the bytes as the text layer lays the note out), shown in
// the ordinary preview in graphic mode. F11 still goes to the discount.

#include "activeuser.h"
#include "cupscapture.h"
#include "escp.h"
#include "formpembelian.h"
#include "notabelidataset.h"
#include "notetotals.h"
#include "noteprintersetting.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "textformreport.h"
#include "textnote.h"
#include "windowdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kQueue = QStringLiteral("dotmatrix");

void usePrinter(NotePrinterSetting::Mode mode)
{
    NotePrinterSetting s;
    s.mode = mode;
    s.queue = kQueue;
    QString error;
    if (!NotePrinterSettings::write(Session::db(), NotePrinterSettings::thisWorkstation(), s, &error))
        qFatal("%s", qPrintable(error));
}

} // namespace

class TestFormPembelianNota : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formpembeliannota")};

    // A note of one line typed and saved with F9; its id.
    QString typeAndSave(TFormPembelian *w, const QString &noBukti)
    {
        Driver::enter(w, "EditNoBukti", noBukti);
        Driver::type(Driver::find<QLineEdit>(w, "EditKodeSupplier"), "00001");
        Driver::enter(w, "EditKode", "t001");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // unit -> price
        for (const auto &[field, value] : {std::pair{"EditHarga", "500"}, {"EditQty", "12"}, {"EditDiscPersen", "0"},
                                           {"EditDiscRp", "0"}, {"edithje", "800"}, {"edithjg", "750"}, {"editpd", "0"}})
            Driver::enter(w, field, value);
        QTest::keyClick(w, Qt::Key_F9);
        return TestDatabase::scalar("SELECT MAX(IDPembelian) FROM HPembelian");
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        CupsCapture::useTestCups();
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','PT SUMBER AIR','Jl. Gatot Subroto 1',30,'0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KodeSupplier) "
            "  VALUES (8,1,'TEH BOTOL','T001','');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES (8,1,'',0,10,500,800,0,750,0,0,0);", &error),
            qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
    }

    void printsTheNoteSavedLast()
    {
        ScriptedMessages messages;
        TFormPembelian w;
        Driver::open(&w);
        QApplication::setActiveWindow(&w);
        auto *button = Driver::find<QPushButton>(&w, "TombolCetakNota");
        QCOMPARE(button->text(), QString("Cetak Nota [F4]"));
        // Nothing saved yet: F4 does nothing.
        QVERIFY(!button->isEnabled());
        QTest::keyClick(&w, Qt::Key_F4);
        QVERIFY(messages.shown.isEmpty());
        // F11 still goes to the note's discount.
        QTest::keyClick(&w, Qt::Key_F11);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.totals()->percentEdit()));

        usePrinter(NotePrinterSetting::Mode::Text);
        const QString id = typeAndSave(&w, "PB0001/01/26");
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QCOMPARE(w.lastSaved(), id);
        QVERIFY(button->isEnabled());
        const auto forms = prepareTextNote("NotaBeli.txt", {.query = NotaBeliDataset::query(id), .formLength = 33});
        QVERIFY2(forms, qPrintable(forms.error()));
        QVERIFY(textFormsReport(*forms, "x", EscpCodePage::PC850).text().contains("PB0001/01/26"));

        // Text mode: raw to the queue, no preview, no dialog.
        CupsCapture::clearCapturedJob(kQueue);
        QTest::keyClick(&w, Qt::Key_F4);
        QCOMPARE(waitForCapturedJob(kQueue), encodeEscp(*forms, EscpCodePage::PC850).bytes);
        QCOMPARE(messages.shown.size(), 1);

        // Graphic mode: the same pages in the ordinary preview.
        usePrinter(NotePrinterSetting::Mode::Graphic);
        CupsCapture::clearCapturedJob(kQueue);
        button->click();
        QCOMPARE(messages.texts("preview"), QStringList{"Nota Beli " + id});
        QCOMPARE(messages.previews.value(0), textFormsReport(*forms, "x", EscpCodePage::PC850).text());
        QCOMPARE(waitForCapturedJob(kQueue, 2000), QByteArray());

        // The next save is the one printed.
        const QString next = typeAndSave(&w, "PB0002/01/26");
        QVERIFY(next != id);
        button->click();
        QVERIFY(messages.previews.value(1).contains("PB0002/01/26"));
        w.hide();
    }
};

QTEST_MAIN(TestFormPembelianNota)
#include "test_formpembeliannota.moc"
