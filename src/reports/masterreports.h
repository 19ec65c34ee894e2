#pragma once

#include "templatereport.h"

#include <QString>

// The printed supplier and customer lists: every column of the partners
// with Flag '0' whose address contains a text, by name.
namespace MasterReports {

enum class Partner { Supplier, Customer };

// Dataset "Data". The address text is used as typed (not trimmed), inside
// "%...%" (likeContaining: a backslash matches itself), so an empty text
// lists every partner.
ReportQuery list(Partner partner, const QString &address);
// "\Laporan\MasterSupplier.frf" / "\Laporan\MasterPelanggan.frf".
QString templateName(Partner partner);
// "Tidak ada data supplier yang dapat ditampilkan!!!" / "... pelanggan ...".
QString emptyMessage(Partner partner);

} // namespace MasterReports
