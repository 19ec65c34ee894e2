#pragma once

// Registers the sales windows with the main window's entries (called once
// by registerAllWindows()).
void registerSalesWindows();
