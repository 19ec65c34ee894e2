#include "inventorywindows.h"

#include "formhargabarang.h"
#include "formkartustok.h"
#include "formpecahbarang.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerInventoryWindows()
{
    WindowRegistry::add(QStringLiteral("KartuStok"), [] { sharedWindow<TFormKartuStok>().exec(); });
    WindowRegistry::add(QStringLiteral("HargaPenyesuaianStok"), [] { sharedWindow<TFormHargaBarang>().exec(); });
    WindowRegistry::add(QStringLiteral("PecahSatuan"), [] { sharedWindow<TFormPecahBarang>().exec(); });
}
