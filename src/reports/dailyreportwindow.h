#pragma once

#include "renderedreport.h"
#include "transactionreports.h"

#include <QDialog>

#include <optional>

class ReportDayField;
class ReportPageArea;

// A daily transaction report: the day, "Tampilkan [Enter]" lays the report
// out in the window's own preview pane (AreaPreview), "Cetak" sends it to
// the print dialog. A failure (a missing template, no rows, the server's
// text) is shown and leaves the pane empty, so an earlier day's report
// never stands in for it.
class DailyReportWindow : public QDialog
{
    Q_OBJECT
public:
    DailyReportWindow(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Lays out the chosen day's report in the pane; false (shown) on failure.
    bool tampilkan();
    // Lays the report out again and opens the print dialog.
    void cetak();

    const RenderedReport *shownReport() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void clearShown();

    TradeSide m_side;
    ReportDayField *m_day;
    ReportPageArea *m_area;
    std::optional<RenderedReport> m_shown;
};
