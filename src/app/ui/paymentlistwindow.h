#pragma once

#include "paymentqueries.h"
#include "paymentside.h"

#include <QDialog>

class DataGrid;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The receivables or payables list by month (TFormDaftarPiutang,
// TFormDaftarHutang): month (EditBulan), year (EditTahun, 2000 to 9999),
// "Tampil Semua Bulan Dan Tahun", "Tampil Semua" / "Tampil Belum Lunas"
// and the order; every change and every showing reads the list again,
// with the side's total in its label. "Set Lunas Cepat" settles the
// current row's note at once (PaymentStore::settle; a note with nothing
// open writes nothing); "Cetak ke Printer..." prints the open notes of
// the period through the side's template, or names the side's empty
// message when there are none. Esc closes.
class PaymentListWindow : public QDialog
{
    Q_OBJECT
public:
    DataGrid *list() const { return m_grid; }
    PaymentListFilter filter() const;
    bool refresh();
    void settleCurrent();
    void print();

protected:
    PaymentListWindow(const PaymentSide &side, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

private:
    const PaymentSide &m_side;
    QComboBox *m_month;
    QSpinBox *m_year;
    QCheckBox *m_allMonths;
    QButtonGroup *m_status;
    QButtonGroup *m_order;
    DataGrid *m_grid;
    QLabel *m_total;
};
