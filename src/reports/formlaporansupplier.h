/*
 * Declares the supplier list report window, built on MasterReportWindow.
 */
#pragma once

#include "masterreportwindow.h"

class TFormLaporanSupplier : public MasterReportWindow
{
    Q_OBJECT
public:
    explicit TFormLaporanSupplier(QWidget *parent = nullptr);
};
