#pragma once

#include "report.h"
#include "reportresult.h"

#include <QDate>
#include <QString>

// "Laporan Global Pembelian Penjualan Stok Per Barang" (A4, laid out in
// code): every unit of every item with its bought quantity, sold quantity
// and their difference over a period, returned (flagged) lines subtracted,
// and the totals of the three.
namespace ItemTotalReport {

// Columns: idtypebarang, typebarang, idcustomer (empty), kodebarang, jjual,
// jbeli, sisa (jbeli - jjual), ktn (category), idkategori, namasatuan; by
// code. Placeholders :t1 and :sesudah (the day after the last day).
QString sql();
ReportTemplate layout();
ReportResult<Report> prepare(const QDate &from, const QDate &to);

} // namespace ItemTotalReport
