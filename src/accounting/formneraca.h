#pragma once

#include "balancesheet.h"

#include <QDialog>

class NeracaGrid;
class QComboBox;
class QLabel;
class QSpinBox;

// The balance sheet ("Neraca"): one month's amounts typed per line, the
// assets (with the headings "Aktiva Lancar" and "Aktiva Tidak Lancar") and
// the liabilities side by side with their totals. The sheet is rebuilt
// from the database on every showing and change of month or year; a save
// replaces the month; "Cetak..." prints the stored month; "Excel" saves
// first and exports only a month that was saved.
class TFormNeraca : public QDialog
{
    Q_OBJECT
public:
    explicit TFormNeraca(QWidget *parent = nullptr);

    int year() const;
    int month() const;
    void setPeriod(int year, int month); // rebuilds the sheet

    bool save();
    void print();
    void exportToExcel();
    bool savedSuccessfully() const { return m_saved; }

    // The rows on screen, as typed.
    BalanceSheet::Sheet sheet() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void refreshTotals();
    void commitEdits();

    QComboBox *m_month = nullptr;
    QSpinBox *m_year = nullptr;
    NeracaGrid *m_assets = nullptr;
    NeracaGrid *m_liabilities = nullptr;
    QLabel *m_totalAssets = nullptr;
    QLabel *m_totalLiabilities = nullptr;
    bool m_saved = false;
    bool m_settingPeriod = false;
};
