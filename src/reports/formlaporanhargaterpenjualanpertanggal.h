/*
 * Declares the sales price report window, built on PriceReportWindow.
 */
#pragma once

#include "pricereportwindow.h"

class TFormLaporanHargaTerPenjualanPerTanggal : public PriceReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanHargaTerPenjualanPerTanggal(QWidget *parent = nullptr);
};
