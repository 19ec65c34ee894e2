// What a rendered report gives the rest of the program without widgets:
// PDF files and pixels where the layout put them. The printer and the
// preview are tested with the preview hook (test_reportpreview.cpp).

#include "outputprobe.h"
#include "report.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace OutputProbe;

class TestReportOutput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savesPdfWithEveryPage()
    {
        const RenderedReport r = threePages();
        QCOMPARE(r.pageCount(), 3);
        QTemporaryDir dir;
        const QString path = dir.filePath("uji.pdf");
        QString error;
        QVERIFY2(r.savePdf(path, &error), qPrintable(error));
        QVERIFY(QFileInfo(path).size() > 1000);
        QCOMPARE(pdfPageCount(path), 3);
    }

    void pdfHoldsThePrintedText()
    {
        const QString tool = pdftotext();
        if (tool.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const RenderedReport r = threePages();
        QTemporaryDir dir;
        const QString path = dir.filePath("uji.pdf");
        QVERIFY(r.savePdf(path));
        QProcess p;
        p.start(tool, {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
        for (int i = 0; i < r.pageCount(); ++i)
            for (const QString &line : r.page(i).textLines())
                for (const QString &cell : line.split('\t'))
                    QVERIFY2(pages.value(i).contains(cell), qPrintable(QString("page %1: %2").arg(i + 1).arg(cell)));
    }

    // The PDF writer without margins of its own puts the text where the
    // template's margins and the item say (the printer: test_reportpreview).
    void textLandsWhereTheLayoutPutsIt()
    {
        if (pdftotext().isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        QVERIFY(marker().savePdf(dir.filePath("writer.pdf")));
        const WordBox box = findWord(dir.filePath("writer.pdf"), "Penanda");
        QVERIFY2(box.found, qPrintable(box.html));
        QVERIFY(qAbs(box.paperPt.width() - 210 * kPtPerMm) < 1);
        QVERIFY(qAbs(box.paperPt.height() - 148 * kPtPerMm) < 1);
        QVERIFY2(qAbs(box.wordMm.x() - 65) < 1 && box.wordMm.y() > 9.5 && box.wordMm.y() < 12,
                 qPrintable(QString("%1, %2").arg(box.wordMm.x()).arg(box.wordMm.y())));
    }

    void unwritablePdfIsAnError()
    {
        QString error;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!threePages().savePdf("/tidak/ada/folder/uji.pdf", &error));
        QCOMPARE(error, QString("File PDF tidak dapat ditulis: /tidak/ada/folder/uji.pdf"));
    }

    void paintsWhereTheLayoutPutsThings()
    {
        auto t = ReportTemplate::parse(QStringLiteral("page 100x50\nmargins 10\nfont \"DejaVu Sans\" 12\n"
                                                      "band title\n"
                                                      "  text x=50 w=30 align=right bold : \"MMMM\"\n"
                                                      "  line y=15 w=20 pen=2\n"
                                                      "end\n"),
                                       "x");
        QVERIFY(t);
        const auto r = Report(*t).render();
        QVERIFY(r);
        const qreal dotsPerMm = 4;
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        r->paintPage(painter, 0, dotsPerMm);
        painter.end();
        auto darkIn = [&](const QRectF &mm) {
            int dark = 0;
            const QRect px = QRectF(mm.topLeft() * dotsPerMm, mm.size() * dotsPerMm).toRect() & image.rect();
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        // The text ends at the item's right edge (10 + 50 + 30 = 90 mm) and
        // starts well after the item's left edge; the rule runs 10..30 mm at 25 mm.
        QVERIFY(darkIn(QRectF(75, 10, 15, 6)) > 20);
        QCOMPARE(darkIn(QRectF(0, 0, 65, 12)), 0);
        QCOMPARE(darkIn(QRectF(90.5, 0, 9.5, 50)), 0);
        QVERIFY(darkIn(QRectF(11, 24.5, 18, 1)) > 50);
        QCOMPARE(darkIn(QRectF(31, 20, 40, 10)), 0);
    }
};

// A QGuiApplication (no widgets are linked): text is measured and painted
// with the real fonts.
QTEST_MAIN(TestReportOutput)
#include "test_reportoutput.moc"
