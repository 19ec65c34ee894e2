#pragma once

#include "categorysales.h"

#include <QDialog>

class CategorySalesModel;
class QTableView;
class ReportPeriodFields;

// Sales per customer and category: "Show In Grid" builds the table of the
// period in the grid, "Tampilkan" writes the table last built as
// perkategori.html in the program folder, "Keluar" closes.
class TFormPenjualanPerKategori : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPenjualanPerKategori(QWidget *parent = nullptr);

    // False (shown) on a server error; the grid then keeps nothing.
    bool showInGrid();
    // False (shown) when the page could not be written.
    bool tampilkan();

    QTableView *grid() const { return m_grid; }
    QString pagePath() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillGrid();

    ReportPeriodFields *m_period;
    QTableView *m_grid;
    CategorySalesModel *m_model; // holds the table last built
};
