#pragma once

#include "reportdates.h"
#include "templatereport.h"
#include "transactionreports.h"

// The return lists of a period, without widgets. A note counts when its own
// date lies in the period; its returns are listed whenever they were made.
//
// Sales: the note's flagged lines (carrier "Langsung", the line's Qty) and
// the ReturJual rows of the note (its Pembawa and Jumlah), ordered by date,
// customer, item. Purchases: the ReturBeli rows of the notes, ordered by
// return date, supplier, item. Columns Tanggal ("dd-mm-yy"), NamaPartner,
// NamaBarang, Satuan, Qty, (sales) NamaPembawa, IDNota, NoBuktiToko,
// (purchases) NoBuktiSupplier.
namespace ReturnReports {

ReportQuery list(TradeSide side, const ReportPeriod &period);

} // namespace ReturnReports
