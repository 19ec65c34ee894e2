#pragma once

#include "transactionreports.h"

#include <QDialog>

class DataGrid;
class ReportPeriodFields;

// The returns of the period's notes as a list: "Tampilkan [Enter]" (Enter
// and F5 too) reads it, Esc closes. The window writes nothing.
class ReturnReportWindow : public QDialog
{
    Q_OBJECT
public:
    ReturnReportWindow(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // False (shown) on a server error, the list then emptied.
    bool tampilkan();
    DataGrid *list() const { return m_list; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    TradeSide m_side;
    ReportPeriodFields *m_period;
    DataGrid *m_list;
};
