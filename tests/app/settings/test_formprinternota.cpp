// The window of this workstation's note printer: what it shows, what it
// keeps under the host name, what it refuses, and its test print on the
// private CUPS.

#include "cupscapture.h"
#include "escp.h"
#include "formprinternota.h"
#include "formsettingawal.h"
#include "noteprintersetting.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test builds its own windows and quits them by saving, by reject() or through a scripted
// modal, so no window stays open into the next slot.
class TestFormPrinterNota : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formprinternota")};

    // Reads the first result row for this workstation, which the tests compare as the four columns
    // joined by '|', e.g. "Teks|dotmatrix|66|PC437". With no row, value(0) of the empty list gives
    // an empty string, so "before" comparisons still work on a fresh database.
    static QString stored()
    {
        return TestDatabase::rows("select Mode, Antrean, PanjangForm, KodeHalaman from PrinterNota where Workstation = :ws",
                                  {{"ws", NotePrinterSettings::thisWorkstation()}})
            .value(0);
    }

    // Fills the four inputs in a fixed order. Mode and code page are combo indexes (mode 1 shows
    // "Printer Dot Matrix (teks)", code page 0 shows PC437). The queue is set as edit text, so
    // names that CUPS does not list, or blank ones, can be tried.
    static void choose(TFormPrinterNota &w, int mode, const QString &queue, const QString &length, int codePage)
    {
        Driver::find<QComboBox>(&w, "ComboMode")->setCurrentIndex(mode);
        Driver::find<QComboBox>(&w, "ComboAntrean")->setEditText(queue);
        Driver::type(Driver::find<QLineEdit>(&w, "EditPanjangForm"), length);
        Driver::find<QComboBox>(&w, "ComboKodeHalaman")->setCurrentIndex(codePage);
    }

private Q_SLOTS:
    // The test CUPS is selected before any window is opened, so every queue list and test print in
    // the later slots goes to it.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        CupsCapture::useTestCups();
    }

    void showsAndSaves()
    {
        ScriptedMessages msg;
        TFormPrinterNota w;
        Driver::open(&w);
        QVERIFY(Driver::find<QLabel>(&w, "LabelKomputer")->text().contains(NotePrinterSettings::thisWorkstation()));
        // No row yet: graphic, 33 lines, PC850; the queues CUPS knows listed.
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboMode")->currentText(), QString("Printer Grafis"));
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditPanjangForm")->text(), QString("33"));
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboKodeHalaman")->currentText(), QString("PC850"));
        QComboBox *queues = Driver::find<QComboBox>(&w, "ComboAntrean");
        QVERIFY(queues->findText("dotmatrix") >= 0);
        // With the test CUPS reachable and its queues listed, LabelCups must not be shown.
        QVERIFY(!Driver::find<QLabel>(&w, "LabelCups")->isVisibleTo(&w));

        // Text mode, queue dotmatrix, 66 lines and code page index 0 are stored as
        // "Teks|dotmatrix|66|PC437" below.
        choose(w, 1, "dotmatrix", "66", 0);
        Driver::find<QPushButton>(&w, "TombolSimpan")->click();
        // A successful save shows no message at all. If one does appear, QVERIFY2 prints the last
        // one.
        QVERIFY2(msg.shown.isEmpty(), qPrintable(msg.last()));
        // Saving closes the window.
        QVERIFY(!w.isVisible());
        QCOMPARE(stored(), QString("Teks|dotmatrix|66|PC437"));

        // Shown again: the saved setting.
        TFormPrinterNota again;
        // A second window must load the stored row back into the same four inputs, shown by their
        // display texts.
        Driver::open(&again);
        QCOMPARE(Driver::find<QComboBox>(&again, "ComboMode")->currentText(), QString("Printer Dot Matrix (teks)"));
        QCOMPARE(Driver::find<QComboBox>(&again, "ComboAntrean")->currentText(), QString("dotmatrix"));
        QCOMPARE(Driver::find<QLineEdit>(&again, "EditPanjangForm")->text(), QString("66"));
        QCOMPARE(Driver::find<QComboBox>(&again, "ComboKodeHalaman")->currentText(), QString("PC437"));
    }

    // Each row gives a mode index, the queue text, the form length and a fragment that the single
    // error must contain. The 1..127 range is probed with an empty value, with 0 and with 128.
    void refusesBadInput_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("no form length") << 1 << "dotmatrix" << "" << "Panjang form harus angka 1 sampai 127";
        QTest::newRow("form length 0") << 1 << "dotmatrix" << "0" << "Panjang form harus angka 1 sampai 127";
        QTest::newRow("form length 128") << 1 << "dotmatrix" << "128" << "Panjang form harus angka 1 sampai 127";
        // A queue of spaces only counts as no queue in text mode.
        QTest::newRow("text mode without a queue") << 1 << "  " << "33" << "Pilih antrean printer dot matrix";
        QTest::newRow("queue with a space") << 1 << "dot matrix" << "33" << "tidak dapat dipakai";
        // Mode 0 is the graphic mode, so the check on queue names applies whatever the mode.
        QTest::newRow("graphic mode, queue with a #") << 0 << "dot#1" << "33" << "tidak dapat dipakai";
    }
    // Code page index 1 is used throughout. A refused save must show exactly one error, leave the
    // window open and leave the stored row unchanged.
    void refusesBadInput()
    {
        QFETCH(int, mode);
        QFETCH(QString, queue);
        QFETCH(QString, length);
        QFETCH(QString, message);
        ScriptedMessages msg;
        // Taken before the window opens, so the comparison covers whatever row earlier slots left.
        const QString before = stored();
        TFormPrinterNota w;
        Driver::open(&w);
        choose(w, mode, queue, length, 1);
        Driver::find<QPushButton>(&w, "TombolSimpan")->click();
        QCOMPARE(msg.texts("error").size(), 1);
        QVERIFY2(msg.last().contains(message), qPrintable(msg.last()));
        QVERIFY(w.isVisible());
        QCOMPARE(stored(), before);
        // Refusal leaves the window open, so it is closed here.
        w.reject();
    }

    void testPrint()
    {
        ScriptedMessages msg;
        TFormPrinterNota w;
        Driver::open(&w);
        // Graphic mode too: the test print goes to the chosen queue.
        choose(w, 0, "dotmatrix", "12", 1);
        // Cleared first, so waitForCapturedJob returns only the job from this click.
        CupsCapture::clearCapturedJob("dotmatrix");
        Driver::find<QPushButton>(&w, "TombolCetakPercobaan")->click();
        QCOMPARE(msg.texts("error"), QStringList());
        QVERIFY(msg.last().contains("Cetak percobaan telah dikirim ke antrean \"dotmatrix\""));
        // The expected bytes are built on their own. A text-mode setting with the same queue and
        // length goes through testForm and then encodeEscp with PC850. It must equal the captured
        // job although the window is in graphic mode.
        NotePrinterSetting setting;
        setting.mode = NotePrinterSetting::Mode::Text;
        setting.queue = "dotmatrix";
        setting.formLength = 12;
        const TextForms form = TFormPrinterNota::testForm(setting, NotePrinterSettings::thisWorkstation());
        // A form length of 12 gives one form of exactly 12 lines.
        QCOMPARE(form.forms().size(), 1);
        QCOMPARE(form.forms().first().size(), 12);
        QCOMPARE(waitForCapturedJob("dotmatrix"), encodeEscp(form, EscpCodePage::PC850).bytes);

        // A stopped queue: its message, nothing said sent.
        msg.clear();
        // Only the queue changes; mode, length and code page keep the values set above.
        Driver::find<QComboBox>(&w, "ComboAntrean")->setEditText("berhenti");
        Driver::find<QPushButton>(&w, "TombolCetakPercobaan")->click();
        // Exactly one error and no information message, so the "sent" confirmation is not shown
        // for this queue.
        QCOMPARE(msg.texts("error").size(), 1);
        QVERIFY(msg.texts("information").isEmpty());
        w.reject();
    }

    // The modal hook is registered before the click so that it catches the dialog the click opens.
    // It records whether the dialog's object name is TFormPrinterNota and rejects it, which ends
    // the modal loop.
    void openedFromTheSettingsWindow()
    {
        ScriptedMessages msg;
        TFormSettingAwal settings;
        Driver::open(&settings);
        bool opened = false;
        Driver::onNextModal([&opened](QDialog *dialog) {
            opened = dialog->objectName() == QLatin1String("TFormPrinterNota");
            dialog->reject();
        });
        Driver::find<QPushButton>(&settings, "TombolPrinterNota")->click();
        // This fails if no modal opened, or if the modal had another object name.
        QVERIFY(opened);
    }
};

// QTEST_MAIN supplies main(). Because the Q_OBJECT class is declared in this .cpp, the generated
// .moc must be included.
QTEST_MAIN(TestFormPrinterNota)
#include "test_formprinternota.moc"
