/*
 * Customer list report: a MasterReportWindow for customers, with its own title and address label.
 */
#include "formlaporanpelanggan.h"

TFormLaporanPelanggan::TFormLaporanPelanggan(QWidget *parent)
    : MasterReportWindow(MasterReports::Partner::Customer, QStringLiteral("TFormLaporanPelanggan"),
                         QStringLiteral("Laporan Pelanggan"), QStringLiteral("Alamat Pelanggan"), parent)
{
}
