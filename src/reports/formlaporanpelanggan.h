/*
 * Declares the customer list report window, built on MasterReportWindow.
 */
#pragma once

#include "masterreportwindow.h"

class TFormLaporanPelanggan : public MasterReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanPelanggan(QWidget *parent = nullptr);
};
