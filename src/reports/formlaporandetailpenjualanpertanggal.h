/*
 * Declares the sales per-date detail report window, built on DetailReportWindow.
 */
#pragma once

#include "detailreportwindow.h"

class TFormLaporanDetailPenjualanPerTanggal : public DetailReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanDetailPenjualanPerTanggal(QWidget *parent = nullptr);
};
