/*
 * Registers the app, master and purchase windows through each group's registration function.
 */
#include "allwindows.h"

#include "appwindows.h"
#include "masterwindows.h"
#include "purchasewindows.h"

void registerAllWindows()
{
    registerAppWindows();
    registerMasterWindows();
    registerPurchaseWindows();
}
