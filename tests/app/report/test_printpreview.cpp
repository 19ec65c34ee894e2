// The preview that paints only the pages in view, over a report laid out
// in a worker thread: a report of 3,000 pages shows its first page, pages
// through, prints and saves every page with the text the synchronous
// render gives, and a report dropped while it is still being laid out
// stops its worker.

#include "outputprobe.h"
#include "printpreview.h"
#include "reportpreview.h"
#include "scriptedmessages.h"
#include "streamedreport.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace OutputProbe;

namespace {

constexpr int kPages = 3000;

// A5 pages of up to five rows under a header that prints "Hal x dari y", rows
// grouped by tens with a footer that counts them, and the grand total at
// the end: the page count and the totals are known only after the last row.
Report longReport(int rows)
{
    auto t = ReportTemplate::parse("report \"Panjang\"\npage A5 portrait\nmargins 10 10 10 10\n"
                                   "band pageheader height=8\n  text : \"Hal \" + Page + \" dari \" + Pages\nend\n"
                                   "dataset Data\n"
                                   "  group : [grup]\n    band footer height=10\n"
                                   "      text : \"Jumlah grup \" + [grup] + \": \" + Count()\n    end\n  end\n"
                                   "  band detail height=35\n    text w=60 : [kode]\n"
                                   "    text x=60 w=40 align=right format=number : [qty]\n  end\nend\n"
                                   "band summary height=10\n  text : \"Total \" + Sum([qty])\nend\n",
                                   "Laporan/Panjang.frf");
    if (!t)
        qFatal("%s", qPrintable(t.error()));
    ReportDataset data({"kode", "grup", "qty"});
    for (int i = 0; i < rows; ++i)
        data.addRow({QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0')), i / 10, i % 7});
    Report report(*t);
    report.addDataset("Data", data);
    report.setPrintDate(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    return report;
}

QString pdfPageText(const QString &pdf, int page)
{
    QProcess p;
    p.start(pdftotext(), {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void processUntil(const std::function<bool()> &done, int limitMs = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QTest::qWait(5);
}

QAction *action(QWidget *dialog, const char *name)
{
    auto *a = dialog->findChild<QAction *>(QString::fromLatin1(name));
    if (!a)
        qFatal("no action %s", name);
    return a;
}

} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT

    int m_rows = 0;
    QString m_expected; // the synchronous render's text

private Q_SLOTS:
    void initTestCase()
    {
        // Five rows of 35 mm on a page, a group footer after every tenth.
        m_rows = 5 * kPages;
        const auto rendered = longReport(m_rows).render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QVERIFY2(rendered->pageCount() >= kPages, qPrintable(QString::number(rendered->pageCount())));
        m_expected = rendered->text();
    }

    // The streamed layout gives the synchronous render's pages, page count
    // and totals included, and says when the count is known.
    void streamedPagesAreTheRenderedPages()
    {
        auto streamed = StreamedReport::start(longReport(m_rows));
        QVERIFY(streamed);
        const StreamedReport &report = **streamed;
        report.waitForFinished();
        QVERIFY(report.finished());
        QCOMPARE(report.text(), m_expected);
        const int pages = report.pageCount();
        QCOMPARE(report.pagesReady(), pages);
        QCOMPARE(report.page(0).textLines().at(0), QStringLiteral("Hal 1 dari %1").arg(pages));
        QVERIFY(report.page(pages - 1).textLines().last().startsWith("Total "));
        QVERIFY(report.page(pages).texts.empty());

        // The check comes first, as with render().
        auto broken = ReportTemplate::parse("report \"X\"\nband title\n  text : $nama\nend\n", "Laporan/X.frf");
        const auto refused = StreamedReport::start(Report(*broken));
        QVERIFY(!refused);
        QCOMPARE(refused.error(), QStringLiteral("Laporan/X.frf baris 3: variabel $nama belum diisi oleh jendela"));
    }

    // Dropped while its pages are still being laid out (or before the
    // first): the worker stops at the next page and is waited for.
    void droppedWhileLayingOutStops()
    {
        for (int i = 0; i < 3; ++i) {
            auto streamed = StreamedReport::start(longReport(m_rows));
            QVERIFY(streamed);
            if (i > 0)
                processUntil([&] { return (*streamed)->pagesReady() >= i; });
        }
    }

    void previewShowsPagesInViewAndPagesThrough()
    {
        auto streamed = StreamedReport::start(longReport(m_rows));
        QVERIFY(streamed);
        PrintableStream printable(**streamed);
        PrintPreviewDialog dialog(printable);
        dialog.resize(900, 700);
        dialog.show();
        processUntil([&] {
            const auto painted = dialog.paintedPages();
            return !painted.empty() && painted.front() == 0;
        });
        QCOMPARE(dialog.currentPage(), 0);
        QVERIFY(dialog.paintedPages().size() <= 2); // one page wide: one page and a bit of the next

        (*streamed)->waitForFinished();
        dialog.refresh();
        const int pages = (*streamed)->pageCount();
        QCOMPARE(dialog.pagesShown(), pages);
        auto *total = dialog.findChild<QLabel *>("JumlahHalaman");
        QCOMPARE(total->text().trimmed(), QStringLiteral("dari %1").arg(pages));

        auto *number = dialog.findChild<QSpinBox *>("NomorHalaman");
        number->setValue(1500);
        QCOMPARE(dialog.currentPage(), 1499);
        action(&dialog, "TombolHalamanBerikutnya")->trigger();
        QCOMPARE(dialog.currentPage(), 1500);
        QCOMPARE(number->value(), 1501);
        processUntil([&] { return !dialog.paintedPages().empty() && dialog.paintedPages().front() >= 1499; });
        const auto painted = dialog.paintedPages();
        QVERIFY(std::find(painted.begin(), painted.end(), 1500) != painted.end());
        QVERIFY(std::find(painted.begin(), painted.end(), 0) == painted.end());
        action(&dialog, "TombolHalamanSebelumnya")->trigger();
        QCOMPARE(dialog.currentPage(), 1499);
        action(&dialog, "TombolHalamanAkhir")->trigger();
        QCOMPARE(dialog.currentPage(), pages - 1);
        QCOMPARE(number->value(), pages);
        action(&dialog, "TombolHalamanAwal")->trigger();
        QCOMPARE(dialog.currentPage(), 0);

        // Zooming keeps the page in view.
        dialog.goToPage(700);
        action(&dialog, "TombolPerbesar")->trigger();
        QCOMPARE(dialog.currentPage(), 700);
        action(&dialog, "TombolPerkecil")->trigger();
        action(&dialog, "TombolPerkecil")->trigger();
        QCOMPARE(dialog.currentPage(), 700);

        action(&dialog, "TombolTutup")->trigger();
        QVERIFY(!dialog.isVisible());
    }

    // "Simpan PDF" and "Cetak" put every page out with its text; a PDF that
    // cannot be written is said so.
    void savesAndPrintsEveryPage()
    {
        if (pdftotext().isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        ScriptedMessages scripted;
        auto streamed = StreamedReport::start(longReport(m_rows));
        QVERIFY(streamed);
        PrintableStream printable(**streamed);
        PrintPreviewDialog dialog(printable);
        dialog.show();

        scripted.files << dir.filePath("laporan"); // ".pdf" is added
        action(&dialog, "TombolSimpanPdf")->trigger(); // waits for the last page
        const int pages = (*streamed)->pageCount();
        const QString pdf = dir.filePath("laporan.pdf");
        QCOMPARE(pdfPageCount(pdf), pages);
        const QStringList expected = m_expected.split("\f\n");
        for (int page : {1, 2, pages / 2, pages}) {
            const QString text = pdfPageText(pdf, page).simplified();
            for (const QString &line : expected.at(page - 1).split('\n', Qt::SkipEmptyParts))
                QVERIFY2(text.contains(QString(line).replace('\t', ' ').simplified()),
                         qPrintable(QString("page %1: \"%2\" in\n%3").arg(page).arg(line, text)));
        }
        QVERIFY(scripted.texts("error").isEmpty());

        scripted.files << dir.filePath("tidak/ada/laporan.pdf");
        action(&dialog, "TombolSimpanPdf")->trigger();
        QCOMPARE(scripted.texts("error").size(), 1);
        QVERIFY(scripted.texts("error").at(0).contains("File PDF tidak dapat"));

        action(&dialog, "TombolCetak")->trigger();
        QCOMPARE(scripted.printed, QStringList{m_expected});

        // The print dialog's printer, writing a PDF.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printer.pdf"));
        printer.setPageLayout(printable.pageLayout());
        printable.print(&printer);
        QCOMPARE(pdfPageCount(dir.filePath("printer.pdf")), pages);
        QVERIFY(pdfPageText(dir.filePath("printer.pdf"), pages).contains(QStringLiteral("Hal %1 dari %1").arg(pages)));
    }
};

QTEST_MAIN(TestPrintPreview)
#include "test_printpreview.moc"
