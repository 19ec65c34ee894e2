#pragma once

#include "paymentqueries.h"
#include "paymentside.h"

#include <QDialog>
#include <QList>

class DataGrid;
class PaymentCorrectionWindow;
class QCheckBox;
class QDateEdit;
class QListWidget;
class QWidget;

// Finds a saved payment and opens it for correction (TFormPilihBayarPiutang,
// TFormPilihBayarHutang): the partner list (all, "tanpa nama", the named
// partners), the period or "Tampilkan Semua Tanggal", the side's searches
// on the paid notes, and one row per paid note. "Tampilkan" (also Enter
// and a click in the partner list) lists; Ctrl+Enter, the correction
// button or a double click opens the current row's payment in the
// correction window, after which the list is read again and the cursor
// returns to the same row position. Esc closes.
class PaymentPicker : public QDialog
{
    Q_OBJECT
public:
    DataGrid *list() const { return m_grid; }
    PaymentPickerFilter filter() const;
    bool showList();
    void correctCurrent();

protected:
    PaymentPicker(const PaymentSide &side, PaymentCorrectionWindow *correction, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

private:
    const PaymentSide &m_side;
    PaymentCorrectionWindow *m_correction;
    QListWidget *m_partners;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QCheckBox *m_allDates;
    QList<QWidget *> m_searches; // a QLineEdit or a QComboBox per side.pickerSearches
    DataGrid *m_grid;
};
