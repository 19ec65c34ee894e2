#pragma once

// Registers the consignment windows ("Titipan", also F4 of the main window)
// and the sales window's "-> Titipan".
void registerConsignmentWindows();
