#include "allwindows.h"

#include "appwindows.h"
#include "masterwindows.h"

void registerAllWindows()
{
    registerAppWindows();
    registerMasterWindows();
}
