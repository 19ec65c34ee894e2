#pragma once

// Registers the accounting windows ("PerkiraanAkuntansi") and the search
// dialog's account editor ("Perkiraan").
void registerAccountingWindows();
