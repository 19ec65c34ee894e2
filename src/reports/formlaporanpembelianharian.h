/*
 * Declares the daily purchases report window, built on DailyReportWindow.
 */
#pragma once

#include "dailyreportwindow.h"

class TFormLaporanPembelianHarian : public DailyReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanPembelianHarian(QWidget *parent = nullptr);
};
