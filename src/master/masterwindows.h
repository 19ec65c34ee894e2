#pragma once

// Registers the master-data windows with the window registry under the
// main window's entry ids: units, tax rate, provinces, cities, expeditions
// and delivery routes. Called once at start-up.
void registerMasterWindows();
