/*
 * Maps each inventory entry name to a callback that opens that window modally through exec(); the
 * registry decides when a callback runs, and the form headers are included only so each lambda can
 * name its type.
 */
#include "inventorywindows.h"

#include "formhargabarang.h"
#include "formlaporanbarangtotal.h"
#include "formkartustok.h"
#include "formlaporanhistoristokbarang.h"
#include "formlaporanutilitasbarang.h"
#include "formpecahbarang.h"
#include "formsimpanhistoristokbarang.h"
#include "formtrackbarang.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerInventoryWindows()
{
    // Each call goes through sharedWindow<T>() and blocks in exec() until that window closes.
    WindowRegistry::add(QStringLiteral("KartuStok"), [] { sharedWindow<TFormKartuStok>().exec(); });
    WindowRegistry::add(QStringLiteral("HargaPenyesuaianStok"), [] { sharedWindow<TFormHargaBarang>().exec(); });
    WindowRegistry::add(QStringLiteral("PecahSatuan"), [] { sharedWindow<TFormPecahBarang>().exec(); });
    WindowRegistry::add(QStringLiteral("SimpanHistoriStok"), [] { sharedWindow<TFormSimpanHistoriStokBarang>().exec(); });
    WindowRegistry::add(QStringLiteral("DaftarHistoriStok"), [] { sharedWindow<TFormLaporanHistoriStokBarang>().exec(); });
    WindowRegistry::add(QStringLiteral("LaporanBarangTotal"), [] { sharedWindow<TFormLaporanBarangTotal>().exec(); });
    WindowRegistry::add(QStringLiteral("PenjualanBerkala"), [] { sharedWindow<TFormLaporanUtilitasBarang>().exec(); });
    WindowRegistry::add(QStringLiteral("TrackBarang"), [] { sharedWindow<TFormTrackBarang>().exec(); });
}
