/*
 * Lays out a checked report on a worker thread and hands its packed pages to readers on other
 * threads. start() checks the input before the object exists, and the constructor then starts
 * work(). work() stores pages under m_mutex and bumps m_revision. When the report prints its page
 * count, work() runs the layout a second time and replaces each page in place. Readers take the
 * mutex for each query, and the whole-report operations block on m_done until work() sets
 * m_finished. m_stop reaches the layout through the store callback's return value, so the
 * destructor can end it early.
 */
#include "streamedreport.h"

#include "reportcheck.h"
#include "reportpainter.h"

#include <QPainter>

ReportResult<std::shared_ptr<StreamedReport>> StreamedReport::start(Report report)
{
    {
        const ReportInput input = report.input();
        const QString problem = checkReport(input);
        if (!problem.isEmpty())
            return ReportResult<std::shared_ptr<StreamedReport>>::failure(problem);
    }
    return std::shared_ptr<StreamedReport>(new StreamedReport(std::move(report)));
}

StreamedReport::StreamedReport(Report report)
    : m_report(std::move(report)), m_input(m_report.input()), m_title(m_report.title()),
      m_countFirst(m_report.printsPageCount())
{
    // The input points into m_report, which no longer moves.
    m_worker = std::thread([this] { work(); });
}

StreamedReport::~StreamedReport()
{
    // The store callback returns false at its next page, so the layout ends and join() does not
    // wait for the rest of the report.
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

void StreamedReport::work()
{
    // A roll report shows nothing before it is finished (pagesReady()), so its pages do not bump
    // m_revision; only the final bump counts.
    const bool roll = m_report.layout().page.isRoll();
    int index = 0;
    // `index` counts pages stored in the current run. With `replace`, page n overwrites
    // m_pages[n]; a page beyond the stored ones is appended.
    auto store = [&](RenderedPage &&page, bool replace) {
        PackedPage packed(page);
        std::lock_guard lock(m_mutex);
        if (replace && size_t(index) < m_pages.size())
            m_pages[size_t(index)] = std::move(packed);
        else
            m_pages.push_back(std::move(packed));
        ++index;
        if (!roll)
            ++m_revision;
        return !m_stop;
    };
    LayoutEnd end = layOutReport(m_input, 0, [&](RenderedPage &&page) { return store(std::move(page), false); });
    // Only a first run that was not stopped, for a template printing the count: with 12 pages, the
    // count 12 is published and a second run with 12 replaces pages 0 to 11 one by one.
    if (!end.stopped && m_countFirst) {
        {
            std::lock_guard lock(m_mutex);
            m_count = end.pages;
            ++m_revision;
        }
        index = 0;
        end = layOutReport(m_input, end.pages, [&](RenderedPage &&page) { return store(std::move(page), true); });
    }
    {
        std::lock_guard lock(m_mutex);
        // Without a second run this is the first moment the count is known, so pageCount() gives
        // -1 until here.
        m_count = int(m_pages.size());
        m_rollLengthMm = end.rollLengthMm;
        m_finished = true;
        ++m_revision;
    }
    // Notified after the lock is released; waitForFinished() callers recheck m_finished under the
    // lock.
    m_done.notify_all();
}

QPageLayout StreamedReport::pageLayout() const
{
    // A roll is as long as its content: a printer set up before the last
    // page would cut it.
    if (m_report.layout().page.isRoll())
        waitForFinished();
    // m_rollLengthMm is written by the worker, so it is read under the lock.
    std::lock_guard lock(m_mutex);
    return m_report.layout().page.pageLayout(m_rollLengthMm);
}

QSizeF StreamedReport::paperSizeMm() const
{
    const PageSetup &page = m_report.layout().page;
    std::lock_guard lock(m_mutex);
    return QSizeF(page.widthMm, page.isRoll() ? m_rollLengthMm : page.heightMm);
}

int StreamedReport::pagesReady() const
{
    std::lock_guard lock(m_mutex);
    if (m_report.layout().page.isRoll() && !m_finished)
        return 0;
    return int(m_pages.size());
}

int StreamedReport::pageCount() const
{
    std::lock_guard lock(m_mutex);
    return m_count;
}

bool StreamedReport::finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

int StreamedReport::revision() const
{
    std::lock_guard lock(m_mutex);
    return m_revision;
}

void StreamedReport::waitForFinished() const
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_finished; });
}

RenderedPage StreamedReport::page(int index) const
{
    std::lock_guard lock(m_mutex);
    if (index < 0 || size_t(index) >= m_pages.size())
        return {};
    return m_pages[size_t(index)].unpack();
}

void StreamedReport::paintPage(QPainter &painter, int index, qreal dotsPerMm) const
{
    // pagesReady() and page() each lock on their own; page() returns an empty page for an index
    // out of range anyway.
    if (index >= 0 && index < pagesReady())
        ReportPainter::paintPage(painter, page(index), dotsPerMm, QPointF(0, 0));
}

bool StreamedReport::print(QPagedPaintDevice *device) const
{
    waitForFinished();
    if (!device)
        return false;
    // The count is final after the wait, and each page is unpacked only when paintAll asks for its
    // index.
    return ReportPainter::paintAll(device, pageCount(), [this](int i) { return page(i); });
}

QString StreamedReport::text() const
{
    waitForFinished();
    QString out;
    const int count = pageCount();
    for (int i = 0; i < count; ++i) {
        // A form-feed line between pages, none before the first or after the last.
        if (i > 0)
            out += QStringLiteral("\f\n");
        for (const QString &line : page(i).textLines())
            out += line + QLatin1Char('\n');
    }
    return out;
}

RenderedReport StreamedReport::snapshot() const
{
    std::lock_guard lock(m_mutex);
    // Copies whatever pages are stored at this moment; rendered() waits first so the copy is
    // whole.
    return RenderedReport(m_title, m_report.layout().page, m_rollLengthMm, m_pages);
}

RenderedReport StreamedReport::rendered() const
{
    waitForFinished();
    return snapshot();
}

bool StreamedReport::savePdf(const QString &path, QString *error) const
{
    waitForFinished();
    return RenderedReport::writePdf(path, m_title, pageLayout(), pageCount(), [this](int i) { return page(i); }, error);
}
