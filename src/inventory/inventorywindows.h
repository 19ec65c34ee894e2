#pragma once

// Registers the inventory windows with the main window's entries (called
// once by registerAllWindows()).
void registerInventoryWindows();
