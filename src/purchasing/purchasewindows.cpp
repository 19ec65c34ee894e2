#include "purchasewindows.h"

#include "formpembelian.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerPurchaseWindows()
{
    WindowRegistry::add(QStringLiteral("TransaksiPembelian"), [] { sharedWindow<TFormPembelian>().exec(); });
}
