#pragma once

// Registers the accounting windows ("PerkiraanAkuntansi", the books,
// "Neraca", "LabaRugi", "LabaRugiOmzet") and the search dialog's account
// editor ("Perkiraan").
void registerAccountingWindows();
