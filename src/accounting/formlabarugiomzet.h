#pragma once

#include <QDialog>
#include <QList>

class QDateEdit;
class QLabel;
class QTableWidget;

// The turnover profit ("Form Laba-Rugi Omzet"): for the dates chosen, one
// row per day with sales (sales, note discounts, goods taken back, cost of
// goods at the current purchase prices, that day's expenses and the
// profit) and the column totals below. Computed on "Show In Grid" only;
// the last table stays between showings. Nothing is stored.
class TFormLabaRugiOmzet : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLabaRugiOmzet(QWidget *parent = nullptr);

    void showInGrid();

private:
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QTableWidget *m_grid = nullptr;
    QList<QLabel *> m_totals; // Penjualan, Potongan, ReturJual, HPP, Biaya, Profit
};
