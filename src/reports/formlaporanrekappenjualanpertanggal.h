/*
 * Declares the sales per-date summary report window, built on SummaryReportWindow.
 */
#pragma once

#include "summaryreportwindow.h"

class TFormLaporanRekapPenjualanPerTanggal : public SummaryReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanRekapPenjualanPerTanggal(QWidget *parent = nullptr);
};
