#pragma once

#include "gridexport.h"

// Registers the general ledger ("BukuBesar") and the cash book ("BukuKas")
// with the window registry.
void registerGeneralLedgerBooks();
