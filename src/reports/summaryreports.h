#pragma once

#include "decimal.h"
#include "reportdates.h"
#include "reporttemplate.h"
#include "templatereport.h"
#include "transactionreports.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The summary of a period per item and unit, for sales or purchases,
// without widgets (the windows show it, the benchmark runs it).
//
// One grouped SELECT over the period's lines gives, per item and unit, what
// the server functions give one call at a time: TerJual, the net quantity
// (regular lines less flagged ones; for sales also less what customers
// brought back through return records and plus the goods given out for
// them, so a swap counts once; for purchases plus the flagged lines on
// notes that also hold regular lines: owed goods delivered back), and
// SubTotal, the regular lines' amount less the
// flagged ones' (sales SubTotalSblmPajak, purchases Subtotal). Only rows
// with TerJual above 0, by item name, category and unit. Further columns:
// IDTypeBarang, IDSatuan, Kategori, TypeBarang, Satuan.
namespace SummaryReports {

QString sql(TradeSide side);
// Dataset "Data".
ReportQuery query(TradeSide side, const ReportPeriod &period);

// The period's amount over all items: the regular lines' amount less the
// flagged lines' (the Rekap server functions).
std::optional<Decimal> total(const QSqlDatabase &db, TradeSide side, const ReportPeriod &period,
                             QString *error = nullptr);

// The printed list: title, period, the rows and their total.
ReportTemplate layout(TradeSide side);
QVariantHash variables(const ReportPeriod &period);

} // namespace SummaryReports
