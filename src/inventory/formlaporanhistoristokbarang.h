#pragma once

#include "report.h"
#include "reportresult.h"

#include <QDialog>

class HistoryMonth;

// "Laporan Histori Stok Barang": prints the stock stored for the chosen
// month (StokHistori.frf), grouped by category; the window stays open.
class TFormLaporanHistoriStokBarang : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLaporanHistoriStokBarang(QWidget *parent = nullptr);

    HistoryMonth *month() const { return m_month; }
    // The report of the chosen month, or the text to show instead.
    ReportResult<Report> prepare() const;
    // "Tampilkan Histori Stok Barang".
    void showHistory();

private:
    HistoryMonth *m_month;
};
