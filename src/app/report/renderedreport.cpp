/*
 * Keeps a finished report as packed pages and serves them to painting, text export and PDF output.
 * page() and pages() keep what they unpack in caches that live as long as the report. print(),
 * text(), paintPage() and savePdf() unpack a fresh copy of each page and keep none. writePdf() is
 * static and takes its pages through a function, so it needs no report object.
 */
#include "renderedreport.h"

#include "reportpainter.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

RenderedReport::RenderedReport(const QString &title, const PageSetup &page, qreal rollLengthMm,
                               std::vector<RenderedPage> pages)
    : m_title(title), m_page(page), m_rollLengthMm(rollLengthMm)
{
    m_pages.reserve(pages.size());
    // Each page is packed as it is copied in; no unpacked copy is kept.
    for (const RenderedPage &p : pages)
        m_pages.emplace_back(p);
}

RenderedReport::RenderedReport(const QString &title, const PageSetup &page, qreal rollLengthMm,
                               std::vector<PackedPage> pages)
    : m_title(title), m_page(page), m_rollLengthMm(rollLengthMm), m_pages(std::move(pages))
{
}

const RenderedPage &RenderedReport::page(int index) const
{
    const PackedPage &packed = m_pages.at(size_t(index));
    // at() throws for a bad index before the cache is touched. The cache is never cleared, and
    // unordered_map nodes keep their address as more pages are added, so the returned reference
    // stays valid.
    auto it = m_unpacked.find(index);
    if (it == m_unpacked.end())
        it = m_unpacked.emplace(index, packed.unpack()).first;
    return it->second;
}

const std::vector<RenderedPage> &RenderedReport::pages() const
{
    // Built once, on the first call. This cache is separate from the one page() uses, so one page
    // can be held unpacked twice.
    if (!m_all) {
        m_all = std::make_shared<std::vector<RenderedPage>>();
        for (const PackedPage &p : m_pages)
            m_all->push_back(p.unpack());
    }
    return *m_all;
}

QPageLayout RenderedReport::pageLayout() const
{
    return m_page.pageLayout(m_rollLengthMm);
}

QSizeF RenderedReport::paperSizeMm() const
{
    // For roll paper, the height is the laid-out roll length given to the constructor, not the
    // template's paper height.
    return QSizeF(m_page.widthMm, m_page.isRoll() ? m_rollLengthMm : m_page.heightMm);
}

void RenderedReport::print(QPagedPaintDevice *device) const
{
    if (device)
        ReportPainter::paintAll(device, pageCount(), [this](int i) { return unpackedPage(i); });
}

QString RenderedReport::text() const
{
    QString out;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // Pages are separated by a line holding a form feed; the first page gets no separator
        // before it.
        if (i > 0)
            out += QStringLiteral("\f\n");
        for (const QString &line : m_pages[i].unpack().textLines())
            out += line + QLatin1Char('\n');
    }
    return out;
}

void RenderedReport::paintPage(QPainter &painter, int index, qreal dotsPerMm) const
{
    // An out-of-range index paints nothing instead of throwing.
    if (index >= 0 && index < pageCount())
        ReportPainter::paintPage(painter, m_pages[size_t(index)].unpack(), dotsPerMm, QPointF(0, 0));
}

bool RenderedReport::savePdf(const QString &path, QString *error) const
{
    return writePdf(path, m_title, pageLayout(), pageCount(), [this](int i) { return unpackedPage(i); }, error);
}

bool RenderedReport::writePdf(const QString &path, const QString &title, const QPageLayout &pageLayout, int count,
                              const std::function<RenderedPage(int)> &pageAt, QString *error)
{
    auto failed = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    {
        QPdfWriter writer(path);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Dagang"));
        // 600 dots per inch.
        writer.setResolution(600);
        QPageLayout layout = pageLayout;
        // Our pages carry their own margins; the writer's would shift them.
        layout.setMinimumMargins(QMarginsF());
        layout.setMargins(QMarginsF());
        writer.setPageLayout(layout);
        if (!ReportPainter::paintAll(&writer, count, pageAt))
            return failed(QStringLiteral("File PDF tidak dapat ditulis: %1").arg(path));
    }
    // A file of size zero, or one that cannot be found, counts as a failure even when painting
    // reported success.
    if (QFileInfo(path).size() <= 0)
        return failed(QStringLiteral("File PDF tidak dapat ditulis: %1").arg(path));
    return true;
}
