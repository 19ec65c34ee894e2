/*
 * Declares the purchases per-date detail report window, built on DetailReportWindow.
 */
#pragma once

#include "detailreportwindow.h"

class TFormLaporanDetailPembelianPerTanggal : public DetailReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanDetailPembelianPerTanggal(QWidget *parent = nullptr);
};
