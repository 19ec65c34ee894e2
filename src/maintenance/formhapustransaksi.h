#pragma once

#include "transactiondeletion.h"

#include <QDialog>

class QComboBox;
class QDateEdit;

// "Maintain Stok": removes old purchase, sales and delivery notes and
// stock-card rows by date range (TransactionDeletion), with the stock
// option chosen beside them. Both questions come first; the deletion then
// runs in one transaction under the busy window.
class TFormHapusTransaksi : public QDialog
{
    Q_OBJECT
public:
    explicit TFormHapusTransaksi(QWidget *parent = nullptr);

    void hapusNota(TransactionDeletion::Kind kind); // "Submit", "Del Nota", "Del Titipan"
    void hapusKartuStok();                          // "Del Kartu Stok"

protected:
    void showEvent(QShowEvent *event) override;

private:
    TransactionDeletion::Range range(TransactionDeletion::Kind kind) const;
    bool emptyRange(const TransactionDeletion::Range &range);
    void finish(const TransactionDeletion::Result &result);

    QDateEdit *m_beli1, *m_beli2, *m_jual1, *m_jual2, *m_kartu1, *m_kartu2, *m_titipan1, *m_titipan2;
    QComboBox *m_stok;
};
