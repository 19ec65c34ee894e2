#include "inventorywindows.h"

#include "formkartustok.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerInventoryWindows()
{
    WindowRegistry::add(QStringLiteral("KartuStok"), [] { sharedWindow<TFormKartuStok>().exec(); });
}
