#pragma once

#include "transactionreports.h"

#include <QDialog>

class PartnerFilter;
class QComboBox;
class ReportPeriodFields;

// The detail transaction report of a period and partner: "Print Detail"
// through the detail templates, "Print Grand" (per item and unit) through a
// layout kept in code, and "Export - View", the same figures as a web page.
// The sales window adds "Size", "Penjualan - HPP", "Grand + Titipan" and
// "Print Grand Satuan Terkecil".
class DetailReportWindow : public QDialog
{
    Q_OBJECT
public:
    DetailReportWindow(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    void printDetail(TransactionReports::DetailLayout layout);
    void printGrand(bool smallestUnit);
    // "Grand + Titipan" (sales): every customer's and agent's sales.
    void printGrandConsignment();
    void exportView();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TransactionReports::DetailLayout chosenSize() const;

    TradeSide m_side;
    PartnerFilter *m_partner;
    ReportPeriodFields *m_period;
    QComboBox *m_size = nullptr; // sales only
};
