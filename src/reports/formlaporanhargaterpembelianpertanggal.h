/*
 * Declares the purchases price report window, built on PriceReportWindow.
 */
#pragma once

#include "pricereportwindow.h"

class TFormLaporanHargaTerPembelianPerTanggal : public PriceReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanHargaTerPembelianPerTanggal(QWidget *parent = nullptr);
};
