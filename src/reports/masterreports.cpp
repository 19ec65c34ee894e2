/*
 * Supplies the query, template path and empty-result message for the printed supplier and customer
 * lists, choosing each from the Partner value.
 */
#include "masterreports.h"

#include "sqlstatement.h"

namespace MasterReports {

ReportQuery list(Partner partner, const QString &address)
{
    // Only Supplier gets the supplier table; any other value lists customers. The address reaches
    // SQL only as the bound :Alamat parameter, never inside the SQL text.
    const QString sql = partner == Partner::Supplier
        ? QStringLiteral("Select * from MasterSupplier Where flag='0' and Alamat like :Alamat Order By NamaLengkap asc")
        : QStringLiteral("Select * from MasterCustomer Where Flag='0' and Alamat like :Alamat Order by NamaLengkap Asc");
    return {QStringLiteral("Data"), sql, {{QStringLiteral("Alamat"), likeContaining(address)}}};
}

QString templateName(Partner partner)
{
    return partner == Partner::Supplier ? QStringLiteral("\\Laporan\\MasterSupplier.frf")
                                        : QStringLiteral("\\Laporan\\MasterPelanggan.frf");
}

QString emptyMessage(Partner partner)
{
    return partner == Partner::Supplier ? QStringLiteral("Tidak ada data supplier yang dapat ditampilkan!!!")
                                        : QStringLiteral("Tidak ada data pelanggan yang dapat ditampilkan!!!");
}

} // namespace MasterReports
