#pragma once

#include "reportdates.h"
#include "transactionreports.h"

#include <QDialog>

#include <optional>

class DataGrid;
class QLabel;
class ReportPeriodFields;

// A summary report: per item and unit over the period, the net quantity
// and amount ("Tampilkan [F5]"), the period's total amount in a label,
// "Cetak Pada Printer [F9]" (the list in the window's own layout) and F1
// to the detail report of the same side.
class SummaryReportWindow : public QDialog
{
    Q_OBJECT
public:
    SummaryReportWindow(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Reads the list and the total of the period in the fields; false
    // (shown) on a server error, the list then emptied.
    bool tampilkan();
    // Previews the period the list shows; the empty message when it has
    // no rows or none was shown yet.
    void cetak();
    void openDetail();

    DataGrid *list() const { return m_list; }
    QLabel *totalLabel() const { return m_total; }
    ReportPeriodFields *periodFields() const { return m_period; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    TradeSide m_side;
    QString m_detailWindowId;
    ReportPeriodFields *m_period;
    DataGrid *m_list;
    QLabel *m_total;
    std::optional<ReportPeriod> m_shown; // the period the list was made with
};
