// The sales note, the delivery letter and the tax invoice on a workstation
// whose note printer is a dot-matrix printer in text mode: the text forms
// shown (separate preview and the window's own area), F9 and the preview's
// "Cetak" sending them raw to the private CUPS (the bytes the queue got are
// the note's ESC/P stream, against a golden dump), the stopped and the
// refusing queue and a computer without CUPS each saying why with nothing
// sent, the PDF of a text note, and graphic mode as before.

#include "../app/report/bytedump.h"
#include "activeuser.h"
#include "cupscapture.h"
#include "escp.h"
#include "formpreviewfakturpajak.h"
#include "formpreviewnotajual.h"
#include "noteprintersetting.h"
#include "pagetext.h"
#include "printpreview.h"
#include "salesfixture.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "textformreport.h"
#include "textnote.h"
#include "windowdriver.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using SalesFixture::line;

// Seed data run once in initTestCase: two categories, two units, three goods with their unit rows
// (AQUA 600 has both a PCS and a DUS row), and the one customer the saved note is made for.
const char *kFixture = R"SQL(
INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN'),(2,'SABUN');
INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang)
  VALUES (7,1,'AQUA 600','A001'),(8,2,'LIFEBUOY','S001'),(9,1,'TEH BOTOL','T001');
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Berat, Stok, HargaBeli, Harga) VALUES
  (7,1,'',0.6,100,2500,3000),(7,2,'isi 24',15,10,1000,1234.5),(8,1,'',0.1,100,4000,5000),(9,1,'',0.5,100,3000,4000);
INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Bank, Telp, BatasPelunasan, Flag)
  VALUES ('00001','TOKO MAJU','Jl. Merdeka 10','BCA','0812345',30,'0');
)SQL";

// The queue this workstation's setting names by default; init selects it again and clears its
// captured job before every case, so a job left by one case cannot satisfy another case's wait.
const QString kQueue = QStringLiteral("dotmatrix");

// Returns an empty array when the file cannot be opened, so a missing golden dump fails the
// comparison instead of stopping the run.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// One preview window is created once and reused by every case; cleanup closes it and returns it to
// the separate preview, so each case opens the note from the same state.
class TestNotaText : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("notatext")};
    // Created in initTestCase and deleted in cleanupTestCase.
    TFormPreviewNotaJual *m_window = nullptr;
    // Id of the note saved in initTestCase; every case except the tax invoice opens this note in
    // the window.
    QString m_note;

    static void usePrinter(NotePrinterSetting::Mode mode, const QString &queue)
    {
        // Written to the database for this workstation, so the window reads the mode and queue on
        // its next open or print; a failed write fails the calling test with the error text.
        NotePrinterSetting s;
        s.mode = mode;
        s.queue = queue;
        QString error;
        QVERIFY2(NotePrinterSettings::write(Session::db(), NotePrinterSettings::thisWorkstation(), s, &error),
                 qPrintable(error));
    }

    // What the window must send: the note laid out now by the text layer.
    TextForms expectedForms(const QString &templateName) const
    {
        // Lays the note out again from the same dataset query, with lines in entry order to match
        // the 'Urut Pemasukan' setting, so any drift between the window and the text layer shows
        // as a mismatch.
        const auto forms = prepareTextNote(templateName, {.query = NotaJualDataset::query(m_note, NotaJualDataset::LineOrder::ByEntry),
                                                          .formLength = TextForms::HalfLetterLines});
        // qFatal rather than QVERIFY, since this helper returns a value and cannot return early
        // into the test slot; a layout error stops the whole run.
        if (!forms)
            qFatal("%s", qPrintable(forms.error()));
        return *forms;
    }

    void openFor(const QString &id, ScriptedMessages &messages)
    {
        m_window->setIdPenjualan(id);
        Driver::open(m_window);
        // Polls the event loop until the window has reported its first preview, so the checks that
        // follow see the report it shows.
        QTRY_VERIFY(!messages.shown.isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // Switched before anything prints, so waitForCapturedJob can read what each queue
        // received.
        CupsCapture::useTestCups();
        QString error;
        QVERIFY2(m_db.runSql(QString::fromLatin1(kFixture), &error), qPrintable(error));
        Session::setProgramFolder(TestDatabase::programDir());
        SalesNote note = SalesFixture::note(QDateTime(QDate(2026, 1, 15), QTime(10, 30, 0)), "PJB0007/01/26",
                                            {line(8, 1, "5000", "3", "10"), line(9, 1, "4000", "2"),
                                             line(7, 2, "1234,5", "1", "1", "500")},
                                            {line(7, 1, "3000", "2")});
        // An empty id means the note was not saved, and every later case would open nothing.
        m_note = SalesFixture::saved(note);
        QVERIFY(!m_note.isEmpty());
        // Template and line order the window reads; 'Urut Pemasukan' pairs with LineOrder::ByEntry
        // in expectedForms.
        QVERIFY(m_db.runSql("UPDATE settingawal SET notajualaktif='/Laporan/NotaJual.frf', "
                            "pengurutannotajual='Urut Pemasukan'"));
        m_window = new TFormPreviewNotaJual;
    }
    void init()
    {
        // Reset each case because deliveryLetterOnlyWithoutPrices turns price viewing off, and
        // refusedQueuesSendNothing, graphicModeAsBefore and taxInvoiceInTextMode change the
        // printer setting.
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        usePrinter(NotePrinterSetting::Mode::Text, kQueue);
        CupsCapture::clearCapturedJob(kQueue);
    }
    void cleanup()
    {
        ScriptedMessages quiet;
        Driver::find<QPushButton>(m_window, "TombolTutup")->click();
        // previewAreaAndDeliveryLetter can leave the preview inside the window; switching back
        // keeps later previews arriving in messages.previews.
        if (m_window->previewsInside())
            m_window->previewSeparate();
    }
    void cleanupTestCase() { delete m_window; }

    void f9SendsTheNoteRaw()
    {
        ScriptedMessages messages;
        openFor(m_note, messages);
        const TextForms forms = expectedForms(TFormPreviewNotaJual::kNotaJualText);
        // The preview shows the forms as the printer prints them.
        QCOMPARE(messages.texts(), QStringList{"Nota Jual " + m_note});
        // The preview is the text report built from the same forms and code page that the encoder
        // uses, so what is shown is what the printer gets.
        QCOMPARE(messages.previews.value(0), textFormsReport(forms, "x", EscpCodePage::PC850).text());
        QVERIFY(messages.previews.value(0).contains("NOTA PENJUALAN"));
        QVERIFY(messages.previews.value(0).contains("**AQUA 600"));

        Driver::press(m_window, Qt::Key_F9);
        const QByteArray sent = waitForCapturedJob(kQueue);
        // The queue must hold exactly the ESC/P stream of the forms, byte for byte.
        QCOMPARE(sent, encodeEscp(forms, EscpCodePage::PC850).bytes);
        // The raw path sends straight to the queue and opens no print dialog.
        QCOMPARE(messages.printed, QStringList()); // no print dialog
        // Only the opening preview: F9 shows no error or other message.
        QCOMPARE(messages.shown.size(), 1);

        const QString goldenPath = QStringLiteral(DAGANG_GOLDEN_DIR "/NotaJual.escp.hex");
        // With DAGANG_WRITE_GOLDEN set, this run's dump overwrites the golden file before the
        // comparison; otherwise the stored dump must match.
        if (qEnvironmentVariableIsSet("DAGANG_WRITE_GOLDEN")) {
            QFile out(goldenPath);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(hexDump(sent));
        }
        QCOMPARE(hexDump(sent), readFile(goldenPath));
    }

    void previewCetakSendsRawAndPdfHoldsTheLines()
    {
        ScriptedMessages messages;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("nota.pdf");
        // Queued answer for the PDF save dialog that the preview's second action asks for.
        messages.files.enqueue(pdf);
        // Runs inside the preview step: Cetak first sends the raw job, then Simpan PDF writes the
        // file chosen above.
        messages.onPreview = [](const Printable &document) {
            PrintPreviewDialog dialog(document);
            dialog.findChild<QAction *>("TombolCetak")->trigger();
            dialog.findChild<QAction *>("TombolSimpanPdf")->trigger();
        };
        openFor(m_note, messages);
        const TextForms forms = expectedForms(TFormPreviewNotaJual::kNotaJualText);
        // This job comes from the preview's Cetak; F9 is never pressed here.
        QCOMPARE(waitForCapturedJob(kQueue), encodeEscp(forms, EscpCodePage::PC850).bytes);
        QCOMPARE(messages.printed, QStringList());
        QString error;
        const QString text = pdfFileText(pdf, &error);
        QVERIFY2(!text.isNull(), qPrintable(error));
        // The PDF of a text note must hold its lines as text: header, note number, goods, the
        // bracketed amount and the closing.
        for (const char *expected : {"NOTA PENJUALAN", "PJB0007/01/26", "LIFEBUOY", "**AQUA 600", "(6.000,00)", "Hormat kami"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    void refusedQueuesSendNothing_data()
    {
        QTest::addColumn<QString>("queue");
        // Queue names the test CUPS keeps stopped and refusing jobs, one per data row.
        QTest::newRow("stopped") << "berhenti";
        QTest::newRow("refusing jobs") << "menolak";
    }
    void refusedQueuesSendNothing()
    {
        QFETCH(QString, queue);
        usePrinter(NotePrinterSetting::Mode::Text, queue);
        CupsCapture::clearCapturedJob(queue);
        // Count taken before, so a job accepted on this queue shows as a change even if captures
        // were cleared.
        const int jobs = CupsCapture::jobCount(queue);
        ScriptedMessages messages;
        openFor(m_note, messages);
        Driver::press(m_window, Qt::Key_F9);
        // Exactly one error message, and it names the queue that refused.
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().contains(queue), qPrintable(messages.last()));
        QCOMPARE(CupsCapture::jobCount(queue), jobs);
        // The 2000 ms wait returns an empty array when nothing arrived.
        QCOMPARE(waitForCapturedJob(queue, 2000), QByteArray());
    }

    void withoutCupsSaysWhy()
    {
        ScriptedMessages messages;
        openFor(m_note, messages);
        const QByteArray path = qgetenv("PATH");
        // With PATH emptied of real folders the CUPS client tools cannot be found; PATH is
        // restored right after the key press, before any check can return early and leave it
        // broken.
        qputenv("PATH", "/nonexistent");
        Driver::press(m_window, Qt::Key_F9);
        qputenv("PATH", path);
        QCOMPARE(messages.texts("error").size(), 1);
        // The error names cups-client and nothing reaches the queue.
        QVERIFY2(messages.last().contains("cups-client"), qPrintable(messages.last()));
        QCOMPARE(waitForCapturedJob(kQueue, 2000), QByteArray());
    }

    // "Pre" shows the text forms in the window; the delivery letter too,
    // without prices; F9 still sends the note.
    void previewAreaAndDeliveryLetter()
    {
        ScriptedMessages messages;
        openFor(m_note, messages);
        // Moves the preview into the window's own area instead of a separate dialog.
        Driver::find<QPushButton>(m_window, "TombolPre")->click();
        // The area shows the same report object the window reports as shown.
        QCOMPARE(m_window->areaReport(), m_window->shownReport());
        QCOMPARE(m_window->areaReport()->title(), "Nota Jual " + m_note);
        Driver::find<QPushButton>(m_window, "TombolCetakSuratJalan")->click();
        QCOMPARE(m_window->areaReport()->title(), "Surat Jalan " + m_note);
        const TextForms letter = expectedForms(TFormPreviewNotaJual::kSuratJalanText);
        QCOMPARE(m_window->areaReport()->text(), textFormsReport(letter, "x", EscpCodePage::PC850).text());
        // The first line's price 5000 must not appear as 5.000,00 on the letter.
        QVERIFY(!m_window->areaReport()->text().contains("5.000,00"));
        QVERIFY(!m_window->grab().isNull());
        // With the letter shown in the area, F9 still sends the sales note, not the letter.
        Driver::press(m_window, Qt::Key_F9);
        QCOMPARE(waitForCapturedJob(kQueue),
                 encodeEscp(expectedForms(TFormPreviewNotaJual::kNotaJualText), EscpCodePage::PC850).bytes);
        // Back to the separate preview, which shows the letter as the second preview.
        Driver::find<QPushButton>(m_window, "TombolUn")->click();
        QCOMPARE(messages.previews.size(), 2);
        QCOMPARE(messages.previews.last(), textFormsReport(letter, "x", EscpCodePage::PC850).text());
    }

    // A user who may not see prices: the text delivery letter, F9 sends
    // nothing.
    void deliveryLetterOnlyWithoutPrices()
    {
        activeUser().LihatHargaAktif = QStringLiteral("Disable");
        ScriptedMessages messages;
        openFor(m_note, messages);
        // Without price viewing the window opens straight on the delivery letter.
        QCOMPARE(messages.texts(), QStringList{"Surat Jalan " + m_note});
        Driver::press(m_window, Qt::Key_F9);
        // F9 adds no message and sends nothing raw.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(waitForCapturedJob(kQueue, 2000), QByteArray());
    }

    // Graphic mode (a queue kept or not): the graphic layout and the print
    // dialog, nothing raw.
    void graphicModeAsBefore()
    {
        // The queue stays set; graphic mode alone must keep the raw path unused.
        usePrinter(NotePrinterSetting::Mode::Graphic, kQueue);
        ScriptedMessages messages;
        openFor(m_note, messages);
        QCOMPARE(messages.texts(), QStringList{"Nota Penjualan"});
        Driver::press(m_window, Qt::Key_F9);
        // One print through the dialog, and the queue gets no raw job.
        QCOMPARE(messages.printed.size(), 1);
        QCOMPARE(waitForCapturedJob(kQueue, 2000), QByteArray());
    }

    void taxInvoiceInTextMode()
    {
        const QString id = m_note;
        // Positional insert; the invoice number is the text checked in the preview below.
        QVERIFY(m_db.runSql("INSERT INTO FakturPajak VALUES ('" + id + "', '2026-01-15', '010.000-26.00000001', "
                            "'01.234.567.8-901.000', '1')"));
        ScriptedMessages messages;
        TFormPreviewFakturPajak preview;
        preview.setIdPenjualan(id);
        QVERIFY(preview.prepare());
        const auto forms = prepareTextNote(TFormPreviewFakturPajak::kTextTemplate,
                                           {.query = FakturPajakDataset::query(id), .formLength = 33});
        QVERIFY2(forms, qPrintable(forms.error()));
        // The invoice preview is the text report of forms laid out independently from the invoice
        // dataset.
        QCOMPARE(preview.shownReport()->text(), textFormsReport(*forms, "x", EscpCodePage::PC850).text());
        QVERIFY(preview.shownReport()->text().contains("010.000-26.00000001"));
        // Text mode sends raw and shows no message, so messages.shown stays empty.
        QVERIFY(preview.cetak());
        QCOMPARE(waitForCapturedJob(kQueue), encodeEscp(*forms, EscpCodePage::PC850).bytes);
        QCOMPARE(messages.shown.size(), 0);

        // Graphic mode: the graphic invoice through the print dialog.
        usePrinter(NotePrinterSetting::Mode::Graphic, kQueue);
        // prepare is called again after switching to graphic mode; the graphic invoice carries the
        // 'FAKTUR PAJAK' title.
        QVERIFY(preview.prepare());
        QVERIFY(preview.shownReport()->text().contains("FAKTUR PAJAK"));
        QVERIFY(preview.cetak());
        // Printing in graphic mode goes through the print dialog once.
        QCOMPARE(messages.texts("print").size(), 1);
    }
};

QTEST_MAIN(TestNotaText)
#include "test_notatext.moc"
