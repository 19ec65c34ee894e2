/*
 * Calls each subsystem's registration function in a fixed order, starting with the application
 * core, so that every window id is in the registry before the login window appears.
 */
#include "allwindows.h"

#include "accountingwindows.h"
#include "appwindows.h"
#include "consignmentwindows.h"
#include "inventorywindows.h"
#include "masterwindows.h"
#include "purchasewindows.h"
#include "reportswindows.h"
#include "requestwindows.h"
#include "saleswindows.h"
#include "transferwindows.h"

void registerAllWindows()
{
    registerAppWindows();
    registerMasterWindows();
    registerInventoryWindows();
    registerPurchaseWindows();
    registerSalesWindows();
    registerConsignmentWindows();
    registerAccountingWindows();
    registerReportWindows();
    registerTransferWindows();
    registerRequestWindows();
}
