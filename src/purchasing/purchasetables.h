#pragma once

#include "tradetables.h"

// The purchase side's tables: HPembelian, DPembelian,
// LaporanPembelianHarian and ReturBeli, their keys and columns.
const TradeTables &purchaseTables();
