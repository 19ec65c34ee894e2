#pragma once

#include <QScrollArea>

class RenderedReport;

// A preview drawn inside a window: the pages of one rendered report, one
// under the other on a dark ground, scaled to the width of the area. It
// paints the report it is given and does not own it; the window keeps the
// report alive while it is shown and sets nullptr before dropping it.
class ReportPageArea : public QScrollArea
{
public:
    explicit ReportPageArea(QWidget *parent = nullptr);

    void setReport(const RenderedReport *report);
    const RenderedReport *report() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Canvas;
    void relayout();

    Canvas *m_canvas;
};
