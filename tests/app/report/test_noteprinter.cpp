// The workstation's note printer setting on the server (its default, round
// trip and refusals) and text forms as pages: places, sizes, bold, the
// characters the printer cannot print, the text and the PDF.

#include "noteprintersetting.h"
#include "pagetext.h"
#include "session.h"
#include "testdatabase.h"
#include "textformcases.h"
#include "textformreport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Packs mode, queue, form length and code page into one string, so a whole setting can be compared
// at once. For example, text mode with queue "dotmatrix", 66 lines and PC437 gives
// "teks|dotmatrix|66|437". Any code page other than PC437 is shown as 850.
QString describe(const NotePrinterSetting &s)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(s.textMode() ? "teks" : "grafis", s.queue)
        .arg(s.formLength)
        .arg(s.codePage == EscpCodePage::PC437 ? "437" : "850");
}

// Places are kept as float millimetres: equal to a hundred-thousandth.
bool near(qreal a, qreal b)
{
    return qAbs(a - b) < 1e-5;
}

} // namespace

class TestNotePrinter : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("noteprinter")};

    // Sets text mode, the queue and the form length. The code page is left as constructed, which
    // the GUDANG read below shows as 850.
    static NotePrinterSetting textSetting(const QString &queue, int length = 33)
    {
        NotePrinterSetting s;
        s.mode = NotePrinterSetting::Mode::Text;
        s.queue = queue;
        s.formLength = length;
        return s;
    }

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    void settingRoundTrip()
    {
        QString error;
        // A workstation without a row prints as graphics.
        const auto fresh = NotePrinterSettings::read(Session::db(), QStringLiteral("KASIR-1"), &error);
        QVERIFY2(fresh, qPrintable(error));
        // With no row stored, the setting is graphics with an empty queue, 33 lines and PC850.
        QCOMPARE(describe(*fresh), QString("grafis||33|850"));

        NotePrinterSetting text = textSetting(QStringLiteral("dotmatrix"), 66);
        text.codePage = EscpCodePage::PC437;
        QVERIFY2(NotePrinterSettings::write(Session::db(), QStringLiteral("KASIR-1"), text, &error), qPrintable(error));
        QVERIFY(NotePrinterSettings::write(Session::db(), QStringLiteral("GUDANG"), textSetting("lx300"), &error));
        QCOMPARE(describe(*NotePrinterSettings::read(Session::db(), QStringLiteral("KASIR-1"), &error)),
                 QString("teks|dotmatrix|66|437"));

        // Written again: the row replaced, the other workstation's kept.
        NotePrinterSetting graphic;
        // Only the queue is set, so the mode stays graphics. Writing it over the text setting for
        // KASIR-1 must turn that workstation back to graphics.
        graphic.queue = QStringLiteral("dotmatrix");
        QVERIFY(NotePrinterSettings::write(Session::db(), QStringLiteral("KASIR-1"), graphic, &error));
        QCOMPARE(describe(*NotePrinterSettings::read(Session::db(), QStringLiteral("KASIR-1"), &error)),
                 QString("grafis|dotmatrix|33|850"));
        QCOMPARE(describe(*NotePrinterSettings::read(Session::db(), QStringLiteral("GUDANG"), &error)),
                 QString("teks|lx300|33|850"));
        // Two rows after three writes shows that the second write for KASIR-1 replaced its row
        // instead of adding one.
        QCOMPARE(TestDatabase::scalar("select count(*) from PrinterNota"), QString("2"));
        QVERIFY(!NotePrinterSettings::thisWorkstation().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("workstation");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("text mode without a queue") << "KASIR-9" << "" << 33 << "Pilih antrean printer dot matrix";
        QTest::newRow("form length 0") << "KASIR-9" << "dotmatrix" << 0 << "Panjang form harus 1 sampai 127";
        QTest::newRow("form length 128") << "KASIR-9" << "dotmatrix" << 128 << "Panjang form harus 1 sampai 127";
        QTest::newRow("queue with a space") << "KASIR-9" << "dot matrix" << 33 << "tidak dapat dipakai";
        QTest::newRow("queue with a slash") << "KASIR-9" << "a/b" << 33 << "tidak dapat dipakai";
        QTest::newRow("queue with a quote") << "KASIR-9" << "a'b" << 33 << "tidak dapat dipakai";
        QTest::newRow("queue too long") << "KASIR-9" << QString(128, 'q') << 33 << "terlalu panjang: 128";
        // A name made only of a space counts as empty.
        QTest::newRow("no workstation name") << " " << "dotmatrix" << 33 << "Nama komputer ini kosong";
        QTest::newRow("workstation name too long") << QString(65, 'k') << "dotmatrix" << 33 << "lebih dari 64";
    }
    void refusals()
    {
        QFETCH(QString, workstation);
        QFETCH(QString, queue);
        QFETCH(int, length);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!NotePrinterSettings::write(Session::db(), workstation, textSetting(queue, length), &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        // A refused write leaves nothing behind: no KASIR-9 row and no row with the over-long
        // name.
        QCOMPARE(TestDatabase::scalar("select count(*) from PrinterNota where Workstation like 'KASIR-9%' "
                                      "or length(Workstation) > 60"),
                 QString("0"));
    }

    void formsAsPages()
    {
        // Two forms and an empty one left at the end; a bold word inside a
        // line; "€" is not in PC850 and control characters never print.
        TextForms forms = makeForms(false, 33, {"TOKO MAJU", "Nota *PJ00000012* tgl 01-02-2026", "", "Café € 1",
                                                "\f", "  Hormat kami,", "\f"});
        const RenderedReport report = textFormsReport(forms, QStringLiteral("Nota Jual PJ00000012"), EscpCodePage::PC850);
        // Two pages: the empty form left at the end gives no page of its own.
        QCOMPARE(report.pageCount(), 2);
        QCOMPARE(report.title(), QString("Nota Jual PJ00000012"));
        // 241.3 mm is 9.5 inches. The height of 139.7 mm is 33 lines at 1/6 inch each: 33 / 6 ×
        // 25.4.
        QCOMPARE(report.paperSizeMm().width(), 241.3);
        QVERIFY(qAbs(report.paperSizeMm().height() - 139.7) < 1e-9);
        // The bold asterisks are gone, "€" becomes "?", and the blank line leaves no empty line in
        // the text. Pages are separated by "\f\n".
        QCOMPARE(report.text(), QString("TOKO MAJU\nNota PJ00000012 tgl 01-02-2026\nCaf\u00e9 ? 1\n\f\n  Hormat kami,\n"));

        const RenderedPage &page = report.page(0);
        // The five runs are "TOKO MAJU", "Nota ", the bold "PJ00000012", " tgl 01-02-2026" and
        // "Café ? 1". A run that carries on the previous one on the same line is marked joined.
        QCOMPARE(page.texts.size(), size_t(5));
        const TextRun &bold = page.texts[2];
        QCOMPARE(bold.text, QString("PJ00000012"));
        QVERIFY(bold.bold && bold.joined && !page.texts[1].bold && !page.texts[1].joined);
        // Column 5 of line 2, 1/10 inch per column, 1/6 inch per line.
        QVERIFY(near(bold.rectMm.left(), 12.7 + 5 * 2.54));
        QVERIFY(near(bold.rectMm.top(), 25.4 / 6));
        QVERIFY(near(bold.rectMm.width(), 10 * 2.54));
        QCOMPARE(bold.fontFamily, QString("DejaVu Sans Mono"));
        // Line 4 (the blank line 3 keeps its place).
        QVERIFY(near(page.texts[4].rectMm.top(), 3 * 25.4 / 6));
        // The preview shows as many "?" as the printer prints.
        QCOMPARE(encodeEscp(forms, EscpCodePage::PC850).replaced, 1);
        // The second page's first line is also at 0, so no top margin is added in millimetres.
        QCOMPARE(report.page(1).texts[0].rectMm.top(), 0.0);

        // Box drawing is PC437's own; "Ø" is only in PC850.
        const RenderedReport pc437 = textFormsReport(makeForms(false, 12, {"\u2554\u2550\u00d8"}), "x", EscpCodePage::PC437);
        QCOMPARE(pc437.text(), QString("\u2554\u2550?\n"));
        QVERIFY(near(pc437.paperSizeMm().height(), 12 * 25.4 / 6));

        // Condensed: 17 characters per inch.
        const RenderedReport condensed = textFormsReport(makeForms(true, 33, {"ab*cd*"}), "x", EscpCodePage::PC850);
        // "ab" comes before the bold "cd", so it starts 2 × 25.4 / 17 ≈ 2.99 mm after the 12.7 mm
        // margin.
        QVERIFY(near(condensed.page(0).texts[1].rectMm.left(), 12.7 + 2 * 25.4 / 17));
        QVERIFY(condensed.page(0).texts[1].fontSize < report.page(0).texts[0].fontSize);
    }

    void pdfHoldsTheLines()
    {
        TextForms forms = makeForms(false, 33, {"TOKO MAJU", "Nota *PJ00000012*", "\f", "Total 1.234.500,00"});
        const RenderedReport report = textFormsReport(forms, QStringLiteral("Nota"), EscpCodePage::PC850);
        QTemporaryDir dir;
        const QString path = dir.filePath("nota.pdf");
        QString error;
        QVERIFY2(report.savePdf(path, &error), qPrintable(error));
        const QString text = pdfFileText(path, &error);
        QVERIFY2(!text.isNull(), qPrintable(error));
        // The bold markers do not reach the PDF text either.
        QCOMPARE(lineWith(text, "Nota"), QString("Nota PJ00000012"));
        QCOMPARE(lineWith(text, "Total"), QString("Total 1.234.500,00"));
        QVERIFY(text.count(QLatin1Char('\f')) >= 1); // two pages
    }
};

QTEST_MAIN(TestNotePrinter)
#include "test_noteprinter.moc"
