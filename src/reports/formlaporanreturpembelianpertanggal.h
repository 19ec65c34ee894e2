/*
 * Declares the purchase returns per-date report window, built on ReturnReportWindow.
 */
#pragma once

#include "returnreportwindow.h"

class TFormLaporanReturPembelianPerTanggal : public ReturnReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanReturPembelianPerTanggal(QWidget *parent = nullptr);
};
