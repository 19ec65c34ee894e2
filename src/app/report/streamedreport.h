#pragma once

#include "report.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A report laid out in a worker thread while the preview already shows its
// first pages. Pages are packed as they come; the preview asks how many are
// ready and paints those in view. When the template prints the page count,
// the count is known after the first run and the pages are laid out once
// more with it, each replacing the page shown so far (the geometry stays,
// only the count's text changes).
//
// Printing, the PDF and text() wait for the last page, then paint or read
// one page at a time. The report is owned; destroying a StreamedReport
// stops the worker and waits for it.
class StreamedReport
{
public:
    // Checks the report (as Report::render() does) and starts laying it out.
    static ReportResult<std::shared_ptr<StreamedReport>> start(Report report);
    ~StreamedReport();
    StreamedReport(const StreamedReport &) = delete;
    StreamedReport &operator=(const StreamedReport &) = delete;

    QString title() const { return m_title; }
    // The paper; a roll report's length is known only once it is finished,
    // so pageLayout() waits for that.
    QPageLayout pageLayout() const;
    QSizeF paperSizeMm() const;

    // Pages that can be painted now (a roll report: none until finished).
    int pagesReady() const;
    // The number of pages, -1 while it is not known yet.
    int pageCount() const;
    bool finished() const;
    // Grows whenever a page is added or laid out again or the count becomes
    // known: a preview repaints when it changed.
    int revision() const;
    void waitForFinished() const;

    // The page as laid out so far (empty when not ready).
    RenderedPage page(int index) const;
    void paintPage(QPainter &painter, int index, qreal dotsPerMm) const;

    // These wait for the last page. print() paints every page on `device`
    // one after the other (false when the device could not be painted on).
    bool print(QPagedPaintDevice *device) const;
    QString text() const;
    bool savePdf(const QString &path, QString *error = nullptr) const;
    // The finished report (for code that wants a RenderedReport).
    RenderedReport rendered() const;

private:
    explicit StreamedReport(Report report);
    void work();
    RenderedReport snapshot() const;

    const Report m_report;
    const ReportInput m_input;
    const QString m_title;
    const bool m_countFirst;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_done;
    std::vector<PackedPage> m_pages;
    int m_count = -1;
    bool m_finished = false;
    qreal m_rollLengthMm = 0;
    int m_revision = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};
