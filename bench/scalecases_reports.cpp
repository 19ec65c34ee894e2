// The three full-catalogue reports of the main window at scale (every unit:
// the item list, the stock list, the stock value in rupiah), as the user
// gets them: the rows read, then the preview, which shows its first page
// while the report is still laid out in a worker thread, the page count and
// the last page (the totals) after it, and a PDF of every page written one
// page at a time. Each read is paired with its bare statement (the same
// SELECT read row by row without keeping the rows); the preview's steps
// are times measured from the end of the read, beside the synchronous
// render (Report::render(), what the old preview waited for before its
// first page). Memory: VmRSS before the read, with the finished report in
// the preview, and the peak.

#include "mainreports.h"
#include "session.h"
#include "printpreview.h"
#include "reportpreview.h"
#include "scalebench.h"
#include "streamedreport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace {

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Runs the event loop until `done` or `limitMs` passed; the time taken.
double until(const std::function<bool()> &done, const QElapsedTimer &since, int limitMs = 120000)
{
    while (!done() && since.elapsed() < limitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return msSince(since);
}

struct CatalogueReport {
    QString name;
    std::function<ReportResult<Report>()> prepare;
    ReportQuery query;
};

void runReport(Bench &bench, const CatalogueReport &r)
{
    const QString prefix = QStringLiteral("catalogue %1: ").arg(r.name);
    const QString renderName = prefix + QStringLiteral("Report::render, every page (ms)");
    const QStringList streamNames = {prefix + QStringLiteral("read before the preview (ms)"),
                                     prefix + QStringLiteral("first page painted after the read (ms)"),
                                     prefix + QStringLiteral("page count known after the read (ms)"),
                                     prefix + QStringLiteral("every page final after the read (ms)"),
                                     prefix + QStringLiteral("PDF of every page (ms)"),
                                     prefix + QStringLiteral("VmRSS with the report in the preview (MB)"),
                                     prefix + QStringLiteral("VmHWM so far (MB)")};
    bench.pair(prefix + QStringLiteral("read rows (MainReports::prepare)"),
               [&](QString *e) {
                   auto prepared = r.prepare();
                   if (!prepared) {
                       *e = prepared.error();
                       return -1;
                   }
                   return int(prepared->input().primary()->rowCount());
               },
               [&](QString *e) { return readReport(r.query, e); }, 3);

    // The synchronous render, as the preview waited for it before.
    if (bench.wanted(renderName)) {
        auto prepared = r.prepare();
        QElapsedTimer t;
        t.start();
        const auto rendered = prepared->render();
        const double ms = msSince(t);
        bench.figure(renderName, ms,
                     QStringLiteral("%1 pages").arg(rendered ? rendered->pageCount() : -1));
    }

    if (std::none_of(streamNames.begin(), streamNames.end(), [&](const QString &n) { return bench.wanted(n); }))
        return;
    const double atRest = residentMb();
    QElapsedTimer read;
    read.start();
    auto prepared = r.prepare();
    const double readMs = msSince(read);
    const double afterRead = residentMb();

    QElapsedTimer t;
    t.start();
    auto streamed = StreamedReport::start(std::move(*prepared));
    if (!streamed)
        qFatal("%s: %s", qPrintable(r.name), qPrintable(streamed.error()));
    const StreamedReport &report = **streamed;
    PrintableStream printable(report);
    double firstPage = 0, count = 0, all = 0;
    double inPreview = 0;
    {
        PrintPreviewDialog dialog(printable);
        dialog.resize(1280, 900);
        dialog.show();
        firstPage = until([&] {
            dialog.refresh();
            const auto painted = dialog.paintedPages();
            return !painted.empty() && painted.front() == 0;
        }, t);
        count = until([&] { return report.pageCount() >= 0; }, t);
        all = until([&] { return report.finished(); }, t);
        dialog.refresh();
        dialog.goToPage(report.pageCount() - 1); // the totals
        until([&] {
            const auto painted = dialog.paintedPages();
            return !painted.empty() && painted.back() == report.pageCount() - 1;
        }, t);
        inPreview = residentMb();
        dialog.close();
    }
    bench.figure(streamNames[0], readMs, QString());
    bench.figure(streamNames[1], firstPage, QString());
    bench.figure(streamNames[2], count, QStringLiteral("%1 pages").arg(report.pageCount()));
    bench.figure(streamNames[3], all, QString());

    const QString pdf = QDir::temp().filePath(QStringLiteral("dagang-scale-%1.pdf").arg(r.name));
    QElapsedTimer p;
    p.start();
    QString error;
    if (!report.savePdf(pdf, &error))
        qFatal("%s", qPrintable(error));
    bench.figure(streamNames[4], msSince(p),
                 QStringLiteral("%1 MB file").arg(double(QFileInfo(pdf).size()) / 1e6, 0, 'f', 1));
    QFile::remove(pdf);
    bench.figure(streamNames[5], inPreview,
                 QStringLiteral("%1 MB before the read, %2 MB after it").arg(atRest, 0, 'f', 1).arg(afterRead, 0, 'f', 1));
    bench.figure(streamNames[6], peakResidentMb(), QString());
}

const ScaleCases cases(QStringLiteral("reports (catalogue)"), [](Bench &bench, const ScalePeriods &) {
    if (Session::programFolder().isEmpty())
        Session::setProgramFolder(QStringLiteral(DAGANG_PROGRAM_DIR));
    for (const CatalogueReport &r :
         {CatalogueReport{QStringLiteral("item list"), MainReports::prepareItemReport, MainReports::itemQuery()},
          CatalogueReport{QStringLiteral("stock list"), MainReports::prepareStockReport, MainReports::stockQuery()},
          CatalogueReport{QStringLiteral("stock value"), MainReports::prepareStockValueReport,
                          MainReports::stockValueQuery()}})
        runReport(bench, r);
});

} // namespace
