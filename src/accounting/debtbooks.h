#pragma once

// Registers the payables and receivables books ("BukuHutang",
// "BukuPiutang") with the window registry.
void registerDebtBooks();
