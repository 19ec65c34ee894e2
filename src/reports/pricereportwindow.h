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

    // The list is read by item names in its order: the first ones on
    // "Tampilkan", on as the user reaches the last row or the bottom, and
    // whole before a search. readMore() reads four times the names so far,
    // keeping the row and scroll position; readWhole() the rest.
    void readMore();
    void readWhole();
    // How many names the first reading covers and the rows it reads on to.
    void setFirstReading(int names, int rows)
    {
        m_firstNames = names;
        m_screenful = rows;
    }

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
    // Reads m_names names (and on to a screenful and a row below `row`),
    // then returns to `row`.
    bool load(int row);
    int m_firstNames = 200;
    int m_screenful = 40;
    int m_names = 200; // the names read so far
    bool m_whole = false;
    bool m_reading = false;
};
