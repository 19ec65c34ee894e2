// A consignment note on a workstation whose note printer is in text mode:
// ConsignmentPrint::show previews the kind's text template over the same
// rows, and the preview's "Cetak" sends it raw to the private CUPS. In
// graphic mode the layout kept in code is shown as before.

#include "consignmentkind.h"
#include "consignmentprint.h"
#include "cupscapture.h"
#include "escp.h"
#include "noteprintersetting.h"
#include "printpreview.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "textformreport.h"

#include <QAction>
#include <QTest>

// Each test first writes this workstation's note-printer setting with usePrinter, and
// ConsignmentPrint::show then follows that mode. Both tests use one delivery note, seeded once in
// the database with two lines that add up to its GrandTotal (2 × 1650 + 4 × 11000 = 47300).
// ScriptedMessages collects the previews and messages that show raises. In text mode the expected
// preview text and ESC/P bytes are built from prepareText's forms and compared with what show
// previews and what the test CUPS captures.
class TestConsignmentText : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("consignmenttext")};

    // The queue name must be the one the text test clears and waits on, or the captured job would
    // never be found.
    static void usePrinter(NotePrinterSetting::Mode mode)
    {
        NotePrinterSetting s;
        s.mode = mode;
        s.queue = QStringLiteral("dotmatrix");
        QString error;
        QVERIFY2(NotePrinterSettings::write(Session::db(), NotePrinterSettings::thisWorkstation(), s, &error),
                 qPrintable(error));
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // This runs before any print, so jobs go to the test CUPS where the capture functions can
        // read them.
        CupsCapture::useTestCups();
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        // The header goes in before its lines because the server refuses a DTitipan line whose
        // note is missing.
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','AQ001'),(8,1,'TEH BOTOL','TB001');"
            "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag, TambahanPersen, TambahanRupiah) VALUES "
            "  ('A0001','AGEN SATU','Jl. Mawar 1','0',10,0);"
            "SET @TanpaGerakStok=1;"
            "INSERT INTO HTitipan (IDTitipan, IDAgen, Tanggal, GrandTotal) VALUES ('TP00000009','A0001','2024-03-05',47300);"
            "INSERT INTO DTitipan VALUES ('TP00000009',1,7,1650,2,0,3300),('TP00000009',1,8,11000,4,0,44000);",
            &error), qPrintable(error));
    }

    void textNoteSentFromThePreview()
    {
        usePrinter(NotePrinterSetting::Mode::Text);
        const ConsignmentKind kind = ConsignmentKind::delivery();
        const auto forms = ConsignmentPrint::prepareText(kind, QStringLiteral("TP00000009"), 33);
        QVERIFY2(forms, qPrintable(forms.error()));
        ScriptedMessages messages;
        // This runs inside show's preview. Triggering "TombolCetak" sends the job the way a user
        // pressing Cetak would.
        messages.onPreview = [](const Printable &document) {
            PrintPreviewDialog dialog(document);
            dialog.findChild<QAction *>("TombolCetak")->trigger();
        };
        // Clearing first means waitForCapturedJob can only return the job that this show sends.
        CupsCapture::clearCapturedJob("dotmatrix");
        QVERIFY(ConsignmentPrint::show(kind, QStringLiteral("TP00000009")));
        QCOMPARE(messages.previews.value(0), textFormsReport(*forms, "x", EscpCodePage::PC850).text());
        QVERIFY(messages.previews.value(0).contains("TEH BOTOL"));
        // The raw job must be the PC850 ESC/P encoding of the same forms that the preview
        // rendered.
        QCOMPARE(waitForCapturedJob("dotmatrix"), encodeEscp(*forms, EscpCodePage::PC850).bytes);
        QCOMPARE(messages.texts("print").size(), 0);

        // An unknown note: its message, no preview.
        messages.onPreview = nullptr;
        // With onPreview cleared, nothing would print even if a preview were shown.
        QVERIFY(!ConsignmentPrint::show(kind, QStringLiteral("TP99999999")));
        QCOMPARE(messages.texts("error"), QStringList{"Nota TP99999999 tidak ditemukan"});
    }

    void graphicModeAsBefore()
    {
        usePrinter(NotePrinterSetting::Mode::Graphic);
        ScriptedMessages messages;
        QVERIFY(ConsignmentPrint::show(ConsignmentKind::delivery(), QStringLiteral("TP00000009")));
        QVERIFY(messages.previews.value(0).contains("No.\tKategori\tArtikel\tQty\tHarga\tSubtotal"));
    }
};

QTEST_MAIN(TestConsignmentText)
#include "test_consignmenttext.moc"
