// A text note sent raw to the tests' private CUPS: the bytes the queue
// received are the note's ESC/P stream; a stopped, refusing or unknown
// queue, no queue chosen and a computer without CUPS's clients each say why
// and send nothing; characters printed as "?" are asked about first. The
// print preview's "Cetak" sends a text note raw in text mode and goes
// through the print dialog in graphic mode.

#include "cupscapture.h"
#include "escp.h"
#include "printpreview.h"
#include "scriptedmessages.h"
#include "textnoteprint.h"

#include <QAction>
#include <QTest>

namespace {

// Two forms: the first holds a header line, made of a plain run and a bold run with the note
// number, and an item line; newForm() starts the second, which holds only the total. `extra` is
// appended to the item line so that a test can add characters the code page cannot print.
TextForms sampleForms(const QString &extra = QString())
{
    // The 12 matches the form length that textSetting gives, so the forms and the setting agree.
    TextForms forms(false, 12);
    forms.addLine(TextLine{TextFormRun{QStringLiteral("TOKO MAJU      NOTA "), false},
                           TextFormRun{QStringLiteral("PJ00000007"), true}});
    forms.addLine(QStringLiteral("1. Gula pasir 1 kg        2 x 15.000,00") + extra);
    forms.newForm();
    forms.addLine(QStringLiteral("Total                        30.000,00"));
    return forms;
}

NotePrinterSetting textSetting(const QString &queue)
{
    NotePrinterSetting s;
    s.mode = NotePrinterSetting::Mode::Text;
    s.queue = queue;
    s.formLength = 12;
    return s;
}

} // namespace

class TestTextNotePrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Every test below reads and clears jobs through CupsCapture, so the test CUPS must be
        // chosen before anything else; a negative job count means it did not answer, and the run
        // stops here.
        CupsCapture::useTestCups();
        QVERIFY2(CupsCapture::jobCount(QStringLiteral("dotmatrix")) >= 0, "the test CUPS does not answer");
    }

    void sendsTheBytesRaw()
    {
        // ScriptedMessages records messages instead of showing them, so `shown` being empty proves
        // that no question or error came up.
        ScriptedMessages msg;
        // Cleared first so that waitForCapturedJob can only return the job this test sends.
        CupsCapture::clearCapturedJob(QStringLiteral("dotmatrix"));
        const TextForms forms = sampleForms();
        QVERIFY(printTextNote(forms, QStringLiteral("Nota Jual PJ00000007"), textSetting(QStringLiteral("dotmatrix"))));
        QCOMPARE(msg.shown.size(), 0);
        // Raw means byte for byte: the queue must receive exactly the PC850 ESC/P encoding of the
        // same forms.
        QCOMPARE(waitForCapturedJob(QStringLiteral("dotmatrix")), encodeEscp(forms, EscpCodePage::PC850).bytes);
    }

    void refusedAndSendsNothing_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("message");
        // The expected fragment is the queue name itself, so the error must name the queue; an
        // empty queue must say that none was chosen.
        QTest::newRow("stopped queue") << "berhenti" << "berhenti";
        QTest::newRow("queue refusing jobs") << "menolak" << "menolak";
        QTest::newRow("unknown queue") << "tidakada" << "tidakada";
        QTest::newRow("no queue chosen") << "" << "belum dipilih";
    }
    void refusedAndSendsNothing()
    {
        QFETCH(QString, queue);
        QFETCH(QString, message);
        ScriptedMessages msg;
        // An unknown queue or no queue has no queue of its own to watch, so those rows watch
        // dotmatrix, the queue the other tests print to.
        const QString watched = queue.isEmpty() || queue == QLatin1String("tidakada") ? QStringLiteral("dotmatrix") : queue;
        CupsCapture::clearCapturedJob(watched);
        const int jobs = CupsCapture::jobCount(watched);
        QVERIFY(!printTextNote(sampleForms(), QStringLiteral("Nota"), textSetting(queue)));
        QCOMPARE(msg.texts("error").size(), 1);
        QVERIFY2(msg.last().contains(message), qPrintable(msg.last()));
        // Both the job count and the captured job are checked, and the second check waits with a
        // limit of 2000 before concluding that nothing arrived.
        QCOMPARE(CupsCapture::jobCount(watched), jobs);
        QCOMPARE(waitForCapturedJob(watched, 2000), QByteArray());
    }

    void asksBeforePrintingQuestionMarks()
    {
        ScriptedMessages msg;
        CupsCapture::clearCapturedJob(QStringLiteral("dotmatrix"));
        // Two euro signs are added; the question must report "2 karakter" under PC850, so neither
        // may count as printable.
        const TextForms forms = sampleForms(QStringLiteral(" \u20ac\u20ac"));
        // The first yes/no is answered "no": printTextNote returns false and nothing reaches the
        // queue.
        msg.answers.enqueue(false);
        QVERIFY(!printTextNote(forms, QStringLiteral("Nota"), textSetting(QStringLiteral("dotmatrix"))));
        QCOMPARE(msg.texts("yesno").size(), 1);
        QVERIFY2(msg.last().contains("2 karakter") && msg.last().contains("PC850") && msg.last().contains("Tetap cetak?"),
                 qPrintable(msg.last()));
        QCOMPARE(waitForCapturedJob(QStringLiteral("dotmatrix"), 2000), QByteArray());

        // Answered "yes", the note prints, and the bytes still equal encodeEscp's output, which
        // holds whatever that encoding puts in place of the two characters.
        msg.answers.enqueue(true);
        QVERIFY(printTextNote(forms, QStringLiteral("Nota"), textSetting(QStringLiteral("dotmatrix"))));
        QCOMPARE(waitForCapturedJob(QStringLiteral("dotmatrix")), encodeEscp(forms, EscpCodePage::PC850).bytes);
        // Nothing was asked beyond the two scripted answers.
        QVERIFY(msg.unexpected.isEmpty());
    }

    void withoutCupsSaysWhy()
    {
        ScriptedMessages msg;
        // PATH is put back before any check runs, so a failing check cannot leave the later tests
        // without a PATH.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        const bool printed = printTextNote(sampleForms(), QStringLiteral("Nota"), textSetting(QStringLiteral("dotmatrix")));
        qputenv("PATH", path);
        QVERIFY(!printed);
        QCOMPARE(msg.texts("error").size(), 1);
        QVERIFY2(msg.last().contains("cups-client"), qPrintable(msg.last()));
    }

    void previewCetak()
    {
        ScriptedMessages msg;
        CupsCapture::clearCapturedJob(QStringLiteral("dotmatrix"));
        const TextForms forms = sampleForms();
        // Run in place of showing the preview. The dialog must expose the Cetak action by object
        // name and show two pages, one per form of sampleForms. A failed QVERIFY here returns from
        // the lambda only.
        auto pressCetak = [](const Printable &document) {
            PrintPreviewDialog dialog(document);
            QAction *cetak = dialog.findChild<QAction *>(QStringLiteral("TombolCetak"));
            QVERIFY(cetak);
            QCOMPARE(dialog.pagesShown(), 2);
            cetak->trigger();
        };
        msg.onPreview = pressCetak;
        // Text mode: raw to the queue, no print dialog.
        QVERIFY(previewTextNote(forms, QStringLiteral("Nota Jual PJ00000007"), textSetting(QStringLiteral("dotmatrix"))));
        QCOMPARE(waitForCapturedJob(QStringLiteral("dotmatrix")), encodeEscp(forms, EscpCodePage::PC850).bytes);
        // No "print" message means the print dialog never came up in text mode.
        QCOMPARE(msg.texts("print").size(), 0);
        // The preview text drops the bold marking and separates forms with a form-feed line.
        QCOMPARE(msg.previews.value(0), QString("TOKO MAJU      NOTA PJ00000007\n1. Gula pasir 1 kg        2 x 15.000,00\n"
                                                "\f\nTotal                        30.000,00\n"));

        // Graphic mode: the same pages through the print dialog, nothing raw.
        CupsCapture::clearCapturedJob(QStringLiteral("dotmatrix"));
        NotePrinterSetting graphic;
        graphic.queue = QStringLiteral("dotmatrix");
        QVERIFY(previewTextNote(forms, QStringLiteral("Nota"), graphic));
        // Exactly one print dialog, and it carries the same page text as the preview.
        QCOMPARE(msg.printed, QStringList{msg.previews.value(0)});
        QCOMPARE(waitForCapturedJob(QStringLiteral("dotmatrix"), 2000), QByteArray());

        // A note that could not be laid out shows why and no preview.
        msg.onPreview = nullptr;
        // previewTextNote also accepts a ReportResult. A failure shows its message verbatim, and
        // the preview count stays at the two from the earlier presses.
        QVERIFY(!previewTextNote(ReportResult<TextForms>::failure(QStringLiteral("Template NotaJual.txt tidak ada")),
                                 QStringLiteral("Nota"), graphic));
        QCOMPARE(msg.last(), QString("Template NotaJual.txt tidak ada"));
        QCOMPARE(msg.previews.size(), 2);
    }
};

QTEST_MAIN(TestTextNotePrint)
#include "test_textnoteprint.moc"
