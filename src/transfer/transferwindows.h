#pragma once

// Registers the transfer entries of the main window: "ExportPenjualan",
// "ImportPembelian", "ImportPenjualan", "ExportStokBarang".
void registerTransferWindows();
