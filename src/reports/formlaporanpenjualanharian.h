/*
 * Declares the daily sales report window, built on DailyReportWindow.
 */
#pragma once

#include "dailyreportwindow.h"

class TFormLaporanPenjualanHarian : public DailyReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanPenjualanHarian(QWidget *parent = nullptr);
};
