#include "allwindows.h"

#include "appwindows.h"

void registerAllWindows()
{
    registerAppWindows();
}
