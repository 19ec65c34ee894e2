#pragma once

// Registers the purchase windows with the main window's entries (called
// once by registerAllWindows()).
void registerPurchaseWindows();
