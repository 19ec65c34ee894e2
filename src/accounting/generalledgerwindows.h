#pragma once

#include "gridexport.h"

// Registers the general ledger ("BukuBesar") and the cash book ("BukuKas")
// with the window registry.
void registerGeneralLedgerBooks();

// The fonts of the ledger exports: the session's FontJudul and FontIsi
// (their start-up values when no session is open).
Spreadsheet::SheetFonts ledgerExportFonts();
