#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class RequestList;

// "FormRequestPelanggan": enter, change and delete customer requests, each
// with the day's queue number, over the list of requests.
class TFormRequestPelanggan : public QDialog
{
    Q_OBJECT
public:
    explicit TFormRequestPelanggan(QWidget *parent = nullptr);

    void TombolSimpanClick();
    void TombolHapusClick();
    void TombolBersihkanClick();
    void TombolCustomerClick();
    void DaftarDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_nama;
    QLineEdit *m_keterangan;
    QLineEdit *m_kodeCustomer;
    QLabel *m_idAntri;
    RequestList *m_list;
};
