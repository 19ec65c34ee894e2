#pragma once

#include <QDialog>

class QDateEdit;

// "FormLaporanBarangTotal - PerSatuan": bought, sold and their difference
// per item and unit over a period, printed by "Print Grand".
class TFormLaporanBarangTotal : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLaporanBarangTotal(QWidget *parent = nullptr);

    void printGrand();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QDateEdit *m_from;
    QDateEdit *m_to;
};
