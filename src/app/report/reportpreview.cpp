/*
 * Connects rendered and streamed reports to the message interface's preview, print and error
 * display. PrintableReport and PrintableStream forward each Printable call to the report they
 * reference. Because they hold references, each is built on the spot and handed to messages() only
 * for the length of that call. previewReport starts a StreamedReport, shows it, and returns once
 * the preview call returns. The showReport overloads show a result's error instead when it carries
 * one.
 */
#include "reportpreview.h"

#include "messages.h"
#include "streamedreport.h"

#include <QPrinter>

#include <functional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The rendered report as the message interface shows it; it lives only
// while the preview is open. With `printSelf` the preview's "Cetak" calls it
// instead of the print dialog.
class PrintableReport : public Printable
{
public:
    explicit PrintableReport(const RenderedReport &rendered, std::function<bool()> printSelf = {})
        : m_rendered(rendered), m_printSelf(std::move(printSelf))
    {
    }

    QString title() const override { return m_rendered.title(); }
    QPageLayout pageLayout() const override { return m_rendered.pageLayout(); }
    void print(QPrinter *printer) const override { m_rendered.print(printer); }
    QString text() const override { return m_rendered.text(); }
    int pagesReady() const override { return m_rendered.pageCount(); }
    QSizeF paperSizeMm() const override { return m_rendered.paperSizeMm(); }
    void paintPage(QPainter &painter, int index, qreal dotsPerMm) const override
    {
        m_rendered.paintPage(painter, index, dotsPerMm);
    }
    bool savePdf(const QString &path, QString *error) const override { return m_rendered.savePdf(path, error); }
    bool printsSelf() const override { return bool(m_printSelf); }
    // Without a callback this gives false; with one, it gives whatever the callback returns.
    bool printSelf() const override { return m_printSelf && m_printSelf(); }

private:
    // Only a reference; the rendered report must outlive this object, which holds for the calls
    // below because the object is a temporary within them.
    const RenderedReport &m_rendered;
    std::function<bool()> m_printSelf;
};

} // namespace

QString PrintableStream::title() const
{
    return m_report.title();
}

QPageLayout PrintableStream::pageLayout() const
{
    return m_report.pageLayout();
}

void PrintableStream::print(QPrinter *printer) const
{
    m_report.print(printer);
}

QString PrintableStream::text() const
{
    return m_report.text();
}

int PrintableStream::pagesReady() const
{
    return m_report.pagesReady();
}

int PrintableStream::pageCount() const
{
    return m_report.pageCount();
}

int PrintableStream::revision() const
{
    return m_report.revision();
}

QSizeF PrintableStream::paperSizeMm() const
{
    return m_report.paperSizeMm();
}

void PrintableStream::paintPage(QPainter &painter, int index, qreal dotsPerMm) const
{
    m_report.paintPage(painter, index, dotsPerMm);
}

bool PrintableStream::savePdf(const QString &path, QString *error) const
{
    return m_report.savePdf(path, error);
}

void previewReport(const RenderedReport &rendered)
{
    messages().preview(PrintableReport(rendered));
}

void previewReport(const RenderedReport &rendered, std::function<bool()> printSelf)
{
    messages().preview(PrintableReport(rendered, std::move(printSelf)));
}

bool printReport(const RenderedReport &rendered)
{
    return messages().print(PrintableReport(rendered));
}

bool previewReport(Report &&report)
{
    {
        const auto streamed = StreamedReport::start(std::move(report));
        if (!streamed) {
            // Starting fails when the template and the bound data do not match. The message is
            // shown and no preview opens.
            messages().error(streamed.error());
            return false;
        }
        // The preview gets a reference to the streamed report, which stays alive until this call
        // returns because it is scoped to this block.
        messages().preview(PrintableStream(**streamed));
    }
#if defined(__GLIBC__)
    // The rows and pages of a long report are freed now; the allocator
    // keeps freed memory (the worker's arena above all) unless asked, and
    // the program runs all day.
    malloc_trim(0);
#endif
    return true;
}

bool previewReport(const Report &report)
{
    // The report is copied and handed to the rvalue form, so the caller's report keeps its data.
    return previewReport(Report(report));
}

bool showReport(ReportResult<Report> &&report)
{
    if (!report) {
        messages().error(report.error());
        return false;
    }
    // The held report is passed on as an rvalue, so its data is taken over rather than shared.
    return previewReport(std::move(*report));
}

bool showReport(const ReportResult<Report> &report)
{
    if (!report) {
        messages().error(report.error());
        return false;
    }
    return previewReport(*report);
}
