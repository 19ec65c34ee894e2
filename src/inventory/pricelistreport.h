#pragma once

#include "pricetable.h"
#include "report.h"
#include "reportresult.h"

#include <optional>

// The printed price and stock list ("Harga dan Penyesuaian Stok Barang",
// A4 portrait, a layout built in code): one line per unit of the list as
// stored now, the totals of stock, purchase prices and, when purchase
// prices are printed, stock value.
namespace PriceListReport {

ReportTemplate layout(bool withPurchasePrices);

ReportResult<Report> prepare(const QString &filter, std::optional<int> category, PriceTable::Order order,
                             bool withPurchasePrices);

} // namespace PriceListReport
