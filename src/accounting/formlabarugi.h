#pragma once

#include "profitloss.h"
#include "report.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

// The monthly profit and loss ("  Laba / Rugi"): five typed figures and
// the figures derived from them, recomputed on every change. The month is
// loaded on showing and on a change of month or year; "Simpan" replaces
// it, "Hapus" deletes it, the expenses button takes "Biaya" from the cash
// book, and the print button prints the texts on screen, saved or not.
class TFormLabaRugi : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLabaRugi(QWidget *parent = nullptr);

    int year() const;
    int month() const;
    void setPeriod(int year, int month); // loads the month

    bool save();
    void remove(); // asks first
    void takeExpensesFromCashBook();
    void print();
    // The report the print button shows (LabaRugi.frf with DsLapLabaRugi).
    ReportResult<Report> prepareReport() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void recompute();
    ProfitLoss::Inputs inputs() const;
    void setInputs(const ProfitLoss::Inputs &in);

    QComboBox *m_month = nullptr;
    QSpinBox *m_year = nullptr;
    QLineEdit *m_awal = nullptr;
    QLineEdit *m_bersih = nullptr;
    QLineEdit *m_akhir = nullptr;
    QLineEdit *m_penjualan = nullptr;
    QLineEdit *m_biaya = nullptr;
    QLineEdit *m_tersedia = nullptr;
    QLineEdit *m_hpp = nullptr;
    QLineEdit *m_hppLaba = nullptr;
    QLineEdit *m_kotor = nullptr;
    QLineEdit *m_labaBersih = nullptr;
    bool m_settingPeriod = false;
};
