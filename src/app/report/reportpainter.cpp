/*
 * Paints laid-out pages with a QPainter. paintPage turns millimetre coordinates into device pixels
 * through a scale and an origin, and draws the lines first with the text over them. paintEach
 * opens one painter on a paged device and derives the scale and origin from the device's
 * resolution and page layout. Before each page after the first it starts a new device page. Both
 * paintAll forms go through paintEach: one reads a vector, the other asks a callback for each page
 * as it is painted.
 */
#include "reportpainter.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace ReportPainter {

void paintPage(QPainter &painter, const RenderedPage &page, qreal dotsPerMm, const QPointF &paperOriginPx)
{
    auto toDevice = [&](const QPointF &mm) { return paperOriginPx + mm * dotsPerMm; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const LineRun &line : page.lines) {
        // A hairline on a 1200 dpi printer is invisible: one device pixel at least.
        const qreal width = qMax<qreal>(1.0, line.penWidth * 25.4 / 72 * dotsPerMm);
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(toDevice(line.lineMm.p1()), toDevice(line.lineMm.p2())));
    }
    painter.setPen(Qt::black);
    for (const TextRun &run : page.texts) {
        if (run.text.isEmpty())
            continue;
        QFont font(run.fontFamily);
        font.setPointSizeF(run.fontSize);
        font.setBold(run.bold);
        font.setItalic(run.italic);
        font.setUnderline(run.underline);
        painter.setFont(font);
        const QRectF rect(toDevice(run.rectMm.topLeft()), run.rectMm.size() * dotsPerMm);
        // Text longer than its item is cut at the item's sides rather than
        // printed over the next column; above and below it may spill.
        painter.save();
        // The clip is as wide as the item but three heights tall, one above and one below, so only
        // sideways overflow is cut.
        painter.setClipRect(QRectF(rect.left(), rect.top() - rect.height(), rect.width(), rect.height() * 3));
        painter.drawText(rect, int(run.alignment | Qt::AlignVCenter | Qt::TextSingleLine), run.text);
        painter.restore();
    }
    painter.restore();
}

namespace {

bool paintEach(QPagedPaintDevice *device, int count,
               const std::function<void(QPainter &, int, qreal, const QPointF &)> &paint)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // Only the horizontal resolution is read, so both axes share one scale.
    const int dpi = device->logicalDpiX();
    const qreal dotsPerMm = dpi / 25.4;
    // Painting starts at the printable area's corner, so the paper's corner lies at its negation.
    // For example, a 5 mm margin at 254 dpi (10 px/mm) puts the origin at (-50, -50).
    const QPointF origin = -device->pageLayout().paintRectPixels(dpi).topLeft();
    for (int i = 0; i < count; ++i) {
        // If a new page cannot be started, the painter is ended before reporting failure, so the
        // device is closed.
        if (i > 0 && !device->newPage()) {
            painter.end();
            return false;
        }
        paint(painter, i, dotsPerMm, origin);
    }
    return painter.end();
}

} // namespace

bool paintAll(QPagedPaintDevice *device, const std::vector<RenderedPage> &pages)
{
    return paintEach(device, int(pages.size()), [&pages](QPainter &p, int i, qreal dotsPerMm, const QPointF &origin) {
        paintPage(p, pages[size_t(i)], dotsPerMm, origin);
    });
}

bool paintAll(QPagedPaintDevice *device, int count, const std::function<RenderedPage(int)> &pageAt)
{
    return paintEach(device, count, [&pageAt](QPainter &p, int i, qreal dotsPerMm, const QPointF &origin) {
        paintPage(p, pageAt(i), dotsPerMm, origin);
    });
}

} // namespace ReportPainter
