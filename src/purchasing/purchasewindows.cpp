/*
 * Binds six window names to the purchase windows through WindowRegistry::add, each entry opening
 * its dialog from sharedWindow with exec(). The correction and return entries both open
 * TFormPilihNotaPembelian and differ only in the mode set just before it runs.
 */
#include "purchasewindows.h"

#include "formbayarhutang.h"
#include "formdaftarhutang.h"
#include "formpembelian.h"
#include "formpilihbayarhutang.h"
#include "formpilihnotapembelian.h"
#include "sharedwindow.h"
#include "windowregistry.h"

namespace {

// The mode is set before every exec() so the picker opens in the mode of the entry chosen,
// Correction for KoreksiPembelian and Return for ReturPembelian.
void openPicker(TFormPilihNotaPembelian::Mode mode)
{
    auto &picker = sharedWindow<TFormPilihNotaPembelian>();
    picker.setMode(mode);
    picker.exec();
}

} // namespace

void registerPurchaseWindows()
{
    WindowRegistry::add(QStringLiteral("TransaksiPembelian"), [] { sharedWindow<TFormPembelian>().exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiPembelian"), [] { openPicker(TFormPilihNotaPembelian::Correction); });
    WindowRegistry::add(QStringLiteral("ReturPembelian"), [] { openPicker(TFormPilihNotaPembelian::Return); });
    WindowRegistry::add(QStringLiteral("PelunasanHutang"), [] { sharedWindow<TFormBayarHutang>().exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiPelunasanHutang"), [] { sharedWindow<TFormPilihBayarHutang>().exec(); });
    WindowRegistry::add(QStringLiteral("DaftarHutang"), [] { sharedWindow<TFormDaftarHutang>().exec(); });
}
