#pragma once

// The main window's entries that run at once, without a window of their
// own: "Import Pembelian", "Import Penjualan" and "Export Stok Barang ".
namespace TransferActions {

// Each import asks for the file (cancelling does nothing) and reads it as
// its own kind, whatever filter was chosen.
void importPembelian();
void importPenjualan();
void exportStokBarang();

} // namespace TransferActions
