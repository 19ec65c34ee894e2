#pragma once

#include "report.h"
#include "reportresult.h"
#include "stockcardquery.h"

#include <QString>

// The printed stock card ("Laporan Kartu Stok", A4 portrait): the card rows
// of a filter, as the window shows them, with their date, kind name, remark, quantities in and out
// and remaining stock, under the item, unit and period they belong to.
namespace StockCardReport {

ReportTemplate layout();

// The card rows of `filter` (read now, by the same statement the window
// shows) in the layout; `item` and `unit` are the names printed above them.
ReportResult<Report> prepare(const StockCardFilter &filter, const QString &item, const QString &unit);

} // namespace StockCardReport
