#pragma once

#include "messages.h"
#include "report.h"

#include <functional>

class StreamedReport;

// The step from a report to the user's screen: the print preview through
// messages().preview() (the preview prints and saves PDF), or the failure
// through messages().error(). Needs appui; the report core does not.

// Opens the print preview of a rendered report.
void previewReport(const RenderedReport &rendered);
// The same, with the preview's "Cetak" calling `printSelf` instead of the
// print dialog (a document that goes to its own printer, such as a text note
// sent raw to the workstation's queue).
void previewReport(const RenderedReport &rendered, std::function<bool()> printSelf);

// Opens the print dialog (messages().print()) and prints a rendered report
// on the printer chosen; false when the user cancelled.
bool printReport(const RenderedReport &rendered);

// Checks the report and opens the preview while the report is laid out
// in a worker thread (StreamedReport): the first page shows at once, the
// rest and the page count as they come. A failure to render (the template
// and the bound data do not match) is shown through messages().error()
// and gives false. The rvalue form takes the report's data over instead of
// sharing it.
bool previewReport(const Report &report);
bool previewReport(Report &&report);

// Shows a prepared report (prepareTemplateReport(), prepareReport()): its
// preview, or the failure it carries through messages().error(). True
// when the preview was opened.
bool showReport(const ReportResult<Report> &report);
bool showReport(ReportResult<Report> &&report);

// A report still being laid out (StreamedReport) as the message interface
// shows it: the preview paints the pages ready and asks again; printing,
// the PDF and the text wait for the last page.
class PrintableStream : public Printable
{
public:
    explicit PrintableStream(const StreamedReport &report) : m_report(report) {}

    QString title() const override;
    QPageLayout pageLayout() const override;
    void print(QPrinter *printer) const override;
    QString text() const override;
    int pagesReady() const override;
    int pageCount() const override;
    int revision() const override;
    QSizeF paperSizeMm() const override;
    void paintPage(QPainter &painter, int index, qreal dotsPerMm) const override;
    bool savePdf(const QString &path, QString *error) const override;

private:
    const StreamedReport &m_report;
};
