/*
 * Declares the purchases per-date summary report window, built on SummaryReportWindow.
 */
#pragma once

#include "summaryreportwindow.h"

class TFormLaporanRekapPembelianPerTanggal : public SummaryReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanRekapPembelianPerTanggal(QWidget *parent = nullptr);
};
