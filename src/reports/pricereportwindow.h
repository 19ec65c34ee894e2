#pragma once

#include "reportdates.h"
#include "transactionreports.h"

#include <QDialog>

class DataGrid;
class PriceDetailDialog;
class QLineEdit;
class ReportPeriodFields;

// The price extremes of a period: every item and unit with the lowest and
// highest price it went at ("Tampilkan [F5]", and on showing), a search
// over the item names ("&Pencarian": Enter or "Cari" from the first row,
// "Berikutnya [F3]" from the row after the current one), the notes behind
// both prices on a double click, F9 prints the list with the side's
// template.
class PriceReportWindow : public QDialog
{
    Q_OBJECT
public:
    PriceReportWindow(TradeSide side, const QString &objectName, const QString &caption, PriceDetailDialog *detail,
                      QWidget *parent = nullptr);

    bool tampilkan();
    // "Cari" and "Berikutnya [F3]". A failed search leaves the cursor where
    // it was and says so.
    void search();
    void searchNext();
    // Fills the detail dialog for the current row; false when there is no
    // row or reading failed. openDetail() also shows it.
    bool prepareDetail();
    void openDetail();
    void cetak();

    DataGrid *list() const { return m_list; }
    PriceDetailDialog *detailDialog() const { return m_detail; }
    ReportPeriodFields *periodFields() const { return m_period; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The first row from `from` on whose item name holds the search text.
    int findFrom(int from);
    void searchFrom(int from);

    TradeSide m_side;
    ReportPeriodFields *m_period;
    QLineEdit *m_search;
    DataGrid *m_list;
    PriceDetailDialog *m_detail;
    ReportPeriod m_shown; // the period the list was made with
};
