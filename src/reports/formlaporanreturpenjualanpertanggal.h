/*
 * Declares the sales returns per-date report window, built on ReturnReportWindow.
 */
#pragma once

#include "returnreportwindow.h"

class TFormLaporanReturPenjualanPerTanggal : public ReturnReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanReturPenjualanPerTanggal(QWidget *parent = nullptr);
};
