#pragma once

#include "pagesetup.h"
#include "renderedpage.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A report laid out into pages, ready for the print preview
// (previewReport() in reportpreview.h), the printer, a PDF file or a test.
// It holds only its pages, packed (PackedPage); nothing is laid out again
// when it is painted, and a page is unpacked only while it is painted or
// read.
// Plain QtGui: the preview's printer reaches it as a QPagedPaintDevice.
class RenderedReport
{
public:
    RenderedReport(const QString &title, const PageSetup &page, qreal rollLengthMm, std::vector<RenderedPage> pages);
    RenderedReport(const QString &title, const PageSetup &page, qreal rollLengthMm, std::vector<PackedPage> pages);

    QString title() const { return m_title; }
    // The template's paper and margins, for the printer that prints it.
    QPageLayout pageLayout() const;
    // Paints every page on `device` as it is set up: the preview's printer
    // or the one the user chose (savePdf() writes a file). A null device
    // paints nothing.
    void print(QPagedPaintDevice *device) const;
    // Every page's textLines(), one line per printed line; a line holding
    // only a form feed ("\f") separates pages. Ends with a line break.
    QString text() const;

    int pageCount() const { return int(m_pages.size()); }
    // A page unpacked; it stays unpacked (and the reference valid) as long
    // as the report, so these are for tests and small reports. Painting
    // and text() unpack one page at a time and keep none.
    const RenderedPage &page(int index) const;
    const std::vector<RenderedPage> &pages() const;
    RenderedPage unpackedPage(int index) const { return m_pages.at(size_t(index)).unpack(); }
    const PageSetup &pageSetup() const { return m_page; }
    // The paper as printed, in mm; a roll report is as long as its content.
    QSizeF paperSizeMm() const;

    // Paints one page with its paper corner at the painter's origin, for a
    // preview drawn inside a window.
    void paintPage(QPainter &painter, int index, qreal dotsPerMm) const;

    // Writes every page to a PDF file at `path`, replacing it. On failure
    // `error` gets the reason in Indonesian and the file may be missing or
    // incomplete.
    bool savePdf(const QString &path, QString *error = nullptr) const;
    // The same for `count` pages handed over one at a time by `pageAt`.
    static bool writePdf(const QString &path, const QString &title, const QPageLayout &pageLayout, int count,
                         const std::function<RenderedPage(int)> &pageAt, QString *error = nullptr);

private:
    QString m_title;
    PageSetup m_page;
    qreal m_rollLengthMm = 0;
    std::vector<PackedPage> m_pages;
    mutable std::unordered_map<int, RenderedPage> m_unpacked;
    mutable std::shared_ptr<std::vector<RenderedPage>> m_all;
};
