#pragma once

// Registers the transaction and master report windows under their menu ids.
void registerReportWindows();
