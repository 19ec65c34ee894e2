/*
 * Shows a rendered report's pages in a scroll area. An inner canvas paints each page as a white
 * sheet, stacked top to bottom with a fixed gap, and the area sizes that canvas. relayout() picks
 * the scale from the viewport width and resizes the canvas. It runs on every resize and from
 * setReport, which then repaints, so the scale and size are set before that repaint.
 */
#include "reportpagearea.h"

#include "renderedreport.h"

#include <QPainter>

namespace {
constexpr int kGap = 12; // pixels around and between pages
}

class ReportPageArea::Canvas : public QWidget
{
public:
    const RenderedReport *report = nullptr;
    qreal dotsPerMm = 3;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!report)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Every page has the same paper size, so one height steps the painter down from page to
        // page.
        const QSizeF paper = report->paperSizeMm() * dotsPerMm;
        qreal top = kGap;
        for (int i = 0; i < report->pageCount(); ++i) {
            painter.save();
            painter.translate(kGap, top);
            painter.fillRect(QRectF(QPointF(0, 0), paper), Qt::white);
            report->paintPage(painter, i, dotsPerMm);
            painter.restore();
            top += paper.height() + kGap;
        }
    }
};

ReportPageArea::ReportPageArea(QWidget *parent) : QScrollArea(parent), m_canvas(new Canvas)
{
    setWidget(m_canvas);
    // The canvas keeps the size relayout gives it instead of being stretched to the viewport.
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter);
}

void ReportPageArea::setReport(const RenderedReport *report)
{
    m_canvas->report = report;
    relayout();
    m_canvas->update();
}

const RenderedReport *ReportPageArea::report() const
{
    return m_canvas->report;
}

void ReportPageArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

void ReportPageArea::relayout()
{
    const RenderedReport *report = m_canvas->report;
    // With no report or no pages the canvas shrinks to nothing, so no scroll bars remain.
    if (!report || report->pageCount() == 0) {
        m_canvas->resize(0, 0);
        return;
    }
    const QSizeF paperMm = report->paperSizeMm();
    const int width = viewport()->width() - 2 * kGap;
    // The scale makes one page plus a gap on each side fill the viewport width. For example, a 300
    // px viewport and 210 mm paper give (300 - 24) / 210, about 1.31 px/mm. The floor of 1 px/mm
    // makes a very narrow area scroll sideways rather than shrink the pages further.
    m_canvas->dotsPerMm = qMax<qreal>(1, width / paperMm.width());
    const QSizeF paper = paperMm * m_canvas->dotsPerMm;
    // The height holds each page plus the gap below it, plus the top gap, the same steps
    // paintEvent takes.
    m_canvas->resize(int(paper.width()) + 2 * kGap, int((paper.height() + kGap) * report->pageCount()) + kGap);
}
