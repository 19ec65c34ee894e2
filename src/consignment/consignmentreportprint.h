#pragma once

#include "consignmentreport.h"
#include "report.h"
#include "reportresult.h"

// The consignment report, a layout kept in code (A4): the title and the
// range ("Tanggal" from "sampai" to), one group per note headed by its id,
// agent, name and date and time, its lines under "Kategori", "Nama
// Barang", "Qty/pcs", "Harga", "Persen Bagi", "SubTotal" with the note's
// sums, "Total Keseluruhan :" at the end and "Hal " on every page.
namespace ConsignmentReportPrint {

// "Nota Titipan", " Nota Titipan Terjual", "Nota Titipan Kembali".
QString title(const ConsignmentKind &kind);
ReportTemplate layout(const ConsignmentKind &kind);
ReportResult<Report> prepare(const ConsignmentKind &kind, const ConsignmentReport::Filter &filter);

} // namespace ConsignmentReportPrint
