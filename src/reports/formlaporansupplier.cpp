/*
 * Supplier list report: a MasterReportWindow for suppliers, with its own title and address label.
 */
#include "formlaporansupplier.h"

TFormLaporanSupplier::TFormLaporanSupplier(QWidget *parent)
    : MasterReportWindow(MasterReports::Partner::Supplier, QStringLiteral("TFormLaporanSupplier"),
                         QStringLiteral("Laporan Supplier"), QStringLiteral("Alamat Supplier"), parent)
{
}
