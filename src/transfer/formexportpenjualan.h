#pragma once

#include <QDialog>

class QDateEdit;

// "Export Penjualan": the sales notes of a date range into the day's sales
// transfer file. The dates offered are today - 31 to today, from creation
// on and again after each closing.
class TFormExportPenjualan : public QDialog
{
    Q_OBJECT
public:
    explicit TFormExportPenjualan(QWidget *parent = nullptr);

    void TombolExportClick();

protected:
    void done(int result) override;

private:
    void resetDates();

    QDateEdit *m_awal;
    QDateEdit *m_akhir;
};
