#pragma once

#include "tradetables.h"

// The sales side's tables: HPenjualan, DPenjualan, LaporanPenjualanHarian,
// ReturJual and FakturPajak, their keys and columns.
const TradeTables &salesTables();
