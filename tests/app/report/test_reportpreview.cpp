// The step from a report to the screen: the preview's printer takes the
// report's paper and puts the text where the layout says, the preview goes
// through messages(), and a report that cannot be shown is an error with
// its text and no preview.

#include "outputprobe.h"
#include "reportpreview.h"
#include "scriptedmessages.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace OutputProbe;

namespace {

// A printer writing a PDF file, set up as the preview dialog sets its own.
void setUpLikeThePreview(QPrinter &printer, const QString &path, const RenderedReport &r)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(r.pageLayout());
}

Report greeting()
{
    auto t = ReportTemplate::parse("report \"Judul\"\nband title\n  text : \"Halo \" + $nama\nend\n", "Laporan/Halo.frf");
    if (!t)
        qFatal("%s", qPrintable(t.error()));
    return Report(*t);
}

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void printsOnThePreviewPrinter()
    {
        const RenderedReport r = threePages();
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        setUpLikeThePreview(printer, dir.filePath("printer.pdf"), r);
        r.print(&printer);
        QCOMPARE(pdfPageCount(dir.filePath("printer.pdf")), 3);
        const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
        QVERIFY(qAbs(paper.width() - 210) < 0.5 && qAbs(paper.height() - 148) < 0.5);
    }

    // A printer starts painting inside the template's margins; the text
    // still lands where the layout put it.
    void textLandsWhereTheLayoutPutsIt()
    {
        if (pdftotext().isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const RenderedReport r = marker();
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        setUpLikeThePreview(printer, dir.filePath("printer.pdf"), r);
        r.print(&printer);
        const WordBox box = findWord(dir.filePath("printer.pdf"), "Penanda");
        QVERIFY2(box.found, qPrintable(box.html));
        QVERIFY(qAbs(box.paperPt.width() - 210 * kPtPerMm) < 1);
        QVERIFY(qAbs(box.paperPt.height() - 148 * kPtPerMm) < 1);
        QVERIFY2(qAbs(box.wordMm.x() - 65) < 1 && box.wordMm.y() > 9.5 && box.wordMm.y() < 12,
                 qPrintable(QString("%1, %2").arg(box.wordMm.x()).arg(box.wordMm.y())));
    }

    void previewGoesThroughMessages()
    {
        ScriptedMessages scripted;
        Report report = greeting();
        QVERIFY(!previewReport(report));
        QCOMPARE(scripted.texts("error"), QStringList{"Laporan/Halo.frf baris 3: variabel $nama belum diisi oleh jendela"});
        QVERIFY(scripted.previews.isEmpty());
        scripted.clear();
        report.setVariable("nama", "Budi");
        QVERIFY(previewReport(report));
        QCOMPARE(scripted.texts("preview"), QStringList{"Judul"});
        QCOMPARE(scripted.previews, QStringList{"Halo Budi\n"});
        QVERIFY(scripted.texts("error").isEmpty());
    }

    // showReport: a prepared report's preview, or the failure it carries.
    void showReportShowsTheReportOrItsError()
    {
        ScriptedMessages scripted;
        QVERIFY(!showReport(ReportResult<Report>::failure("Tidak ada data barang yang dapat ditampilkan!!!")));
        QCOMPARE(scripted.texts(), QStringList{"Tidak ada data barang yang dapat ditampilkan!!!"});
        QVERIFY(scripted.previews.isEmpty());

        scripted.clear();
        QVERIFY(!showReport(greeting())); // prepared, but $nama was never bound
        QCOMPARE(scripted.texts("error"), QStringList{"Laporan/Halo.frf baris 3: variabel $nama belum diisi oleh jendela"});
        QVERIFY(scripted.previews.isEmpty());

        scripted.clear();
        Report bound = greeting();
        bound.setVariable("nama", "Siti");
        QVERIFY(showReport(bound));
        QCOMPARE(scripted.previews, QStringList{"Halo Siti\n"});
        QVERIFY(scripted.texts("error").isEmpty());
    }
};

QTEST_MAIN(TestReportPreview)
#include "test_reportpreview.moc"
