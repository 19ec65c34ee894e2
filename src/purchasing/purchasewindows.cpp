#include "purchasewindows.h"

#include "formpembelian.h"
#include "payableswindows.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerPurchaseWindows()
{
    WindowRegistry::add(QStringLiteral("TransaksiPembelian"), [] { sharedWindow<TFormPembelian>().exec(); });
    WindowRegistry::add(QStringLiteral("PelunasanHutang"), [] { sharedWindow<TFormBayarHutang>().exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiPelunasanHutang"), [] { sharedWindow<TFormPilihBayarHutang>().exec(); });
    WindowRegistry::add(QStringLiteral("DaftarHutang"), [] { sharedWindow<TFormDaftarHutang>().exec(); });
}
