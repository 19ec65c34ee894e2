#pragma once

#include "reportdates.h"
#include "reporttemplate.h"
#include "templatereport.h"

#include <QDate>
#include <QString>

#include <optional>

// The statements and templates of the daily and detail transaction reports,
// for sales and for purchases, without widgets: the windows show them and
// the benchmarks run the same statements. Every value reaches the server as
// a bound parameter; the partner filter and the smallest-unit reading only
// choose between statement texts written here.
//
// A partner is a customer or supplier code ("00000" for the one without
// name); nullopt reports every partner.
enum class TradeSide { Sales, Purchases };

namespace TransactionReports {

// Shown instead of a report without rows.
QString emptyMessage(); // "Tidak data yang dapat ditampilkan!!!"

// The daily report: every line of the day's notes (sales: the sold lines)
// once, with the stock after the note's last movement of its item and unit.
// Dataset "Data".
QString dailyTemplate(TradeSide side);
ReportQuery daily(TradeSide side, const QDate &day);

// The detail report: one row per line of the period's notes of the partner,
// with the note's figures beside it. Dataset "Data".
enum class DetailLayout { Full, Small, Cost };
QString detailTemplate(TradeSide side, bool allPartners, DetailLayout layout);
ReportQuery detail(TradeSide side, const ReportPeriod &period, const std::optional<QString> &partner);

// "Print Grand": per item and unit with something bought or sold in the
// period, the regular and the flagged quantity and amount, category, unit
// and (sales) the unit's stock now; ordered by item code. With
// `smallestUnit` both quantities count in the next smaller unit (the
// unit's first relation; 1 without one or with a stored 0). Columns
// KodeBarang, TypeBarang, Kategori, Satuan, Qty, QtyRetur, SubTotal,
// SubTotalRetur, Stok. Dataset "Data".
ReportQuery grand(TradeSide side, const ReportPeriod &period, const std::optional<QString> &partner,
                  bool smallestUnit = false);
// Its layout; the page prints $partner (the partner's code) and $periode.
ReportTemplate grandLayout(TradeSide side, bool smallestUnit);
// The variables grandLayout() prints.
QVariantHash grandVariables(const ReportPeriod &period, const std::optional<QString> &partner);

// "Grand + Titipan": "Print Grand" of sales for every customer with what the
// agents sold and gave back: per item and unit with anything sold or
// returned in the period, through notes or agents, the quantities of the
// sales notes (Qty, QtyRetur), of the agents (QtyTitip, QtyReturTitip) and
// both (QtyTotal, QtyReturTotal). Dataset "Data"; the layout prints the
// variables of grandVariables().
ReportQuery grandConsignment(const ReportPeriod &period);
ReportTemplate grandConsignmentLayout();

} // namespace TransactionReports
