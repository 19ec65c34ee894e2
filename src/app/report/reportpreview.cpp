#include "reportpreview.h"

#include "messages.h"

#include <QPrinter>

namespace {

// The rendered report as the message interface shows it; it lives only
// while the preview is open.
class PrintableReport : public Printable
{
public:
    explicit PrintableReport(const RenderedReport &rendered) : m_rendered(rendered) {}

    QString title() const override { return m_rendered.title(); }
    QPageLayout pageLayout() const override { return m_rendered.pageLayout(); }
    void print(QPrinter *printer) const override { m_rendered.print(printer); }
    QString text() const override { return m_rendered.text(); }

private:
    const RenderedReport &m_rendered;
};

} // namespace

void previewReport(const RenderedReport &rendered)
{
    messages().preview(PrintableReport(rendered));
}

bool printReport(const RenderedReport &rendered)
{
    return messages().print(PrintableReport(rendered));
}

bool previewReport(const Report &report)
{
    const ReportResult<RenderedReport> rendered = report.render();
    if (!rendered) {
        messages().error(rendered.error());
        return false;
    }
    previewReport(*rendered);
    return true;
}

bool showReport(const ReportResult<Report> &report)
{
    if (!report) {
        messages().error(report.error());
        return false;
    }
    return previewReport(*report);
}
