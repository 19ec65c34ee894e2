#pragma once

#include "periodicsales.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// "FormLaporanUtilitasBarang": one item's sales, purchases and consignment
// figures per month, week or day over the shown period, one column pair
// (or three) per ticked source, merged by period.
class TFormLaporanUtilitasBarang : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLaporanUtilitasBarang(QWidget *parent = nullptr);

    // The item the report is about (the code field's button picks it).
    void setItem(int idTypeBarang, const QString &code, const QString &name);
    void chooseItem();
    // "Print Preview [F9]": rebuilds the result table and shows it.
    void run();
    const PeriodicSales::Table &result() const { return m_result; }
    QTableView *grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    PeriodicSales::Grouping grouping() const;
    void showResult();

    QLineEdit *m_code;
    QLineEdit *m_name;
    QComboBox *m_grouping;
    QList<QCheckBox *> m_sources;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QStandardItemModel *m_model;
    QTableView *m_grid;
    PeriodicSales::Table m_result;
    int m_itemId = 0;
};
