/*
 * Binds each report menu id to an action that runs the matching report form, so the menu can open
 * any report by its id alone. Each action asks sharedWindow for the window of one form type and
 * calls exec() on the reference it returns. An id can only be opened through WindowRegistry after
 * registerReportWindows has added it.
 */
#include "reportswindows.h"

#include "formlaporandetailpembelianpertanggal.h"
#include "formlaporandetailpenjualanpertanggal.h"
#include "formlaporanhargaterpembelianpertanggal.h"
#include "formlaporanhargaterpenjualanpertanggal.h"
#include "formlaporanpelanggan.h"
#include "formlaporanpembelianharian.h"
#include "formlaporanpenjualanharian.h"
#include "formlaporanrekappembelianpertanggal.h"
#include "formlaporanrekappenjualanpertanggal.h"
#include "formlaporanreturpembelianpertanggal.h"
#include "formlaporanreturpenjualanpertanggal.h"
#include "formlaporansupplier.h"
#include "formpenjualanperkategori.h"
#include "sharedwindow.h"
#include "windowregistry.h"

// The lambdas are stored here, not run. The form type behind an id is only reached through
// sharedWindow when that id is opened.
void registerReportWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("PembelianHarian"), [] { sharedWindow<TFormLaporanPembelianHarian>().exec(); });
    add(QStringLiteral("PenjualanHarian"), [] { sharedWindow<TFormLaporanPenjualanHarian>().exec(); });
    // SummaryReportWindow opens "LaporanDetailPenjualan" and "LaporanDetailPembelian" from its
    // detail button and F1. Renaming either id here means changing that window too.
    add(QStringLiteral("LaporanDetailPenjualan"), [] { sharedWindow<TFormLaporanDetailPenjualanPerTanggal>().exec(); });
    add(QStringLiteral("LaporanDetailPembelian"), [] { sharedWindow<TFormLaporanDetailPembelianPerTanggal>().exec(); });
    add(QStringLiteral("RekapPenjualan"), [] { sharedWindow<TFormLaporanRekapPenjualanPerTanggal>().exec(); });
    add(QStringLiteral("RekapPembelian"), [] { sharedWindow<TFormLaporanRekapPembelianPerTanggal>().exec(); });
    add(QStringLiteral("HargaPenjualanTer"), [] { sharedWindow<TFormLaporanHargaTerPenjualanPerTanggal>().exec(); });
    add(QStringLiteral("HargaPembelianTer"), [] { sharedWindow<TFormLaporanHargaTerPembelianPerTanggal>().exec(); });
    add(QStringLiteral("LaporanSupplier"), [] { sharedWindow<TFormLaporanSupplier>().exec(); });
    add(QStringLiteral("LaporanPelanggan"), [] { sharedWindow<TFormLaporanPelanggan>().exec(); });
    add(QStringLiteral("LaporanReturPenjualan"), [] { sharedWindow<TFormLaporanReturPenjualanPerTanggal>().exec(); });
    add(QStringLiteral("LaporanReturPembelian"), [] { sharedWindow<TFormLaporanReturPembelianPerTanggal>().exec(); });
    add(QStringLiteral("PenjualanPerKategori"), [] { sharedWindow<TFormPenjualanPerKategori>().exec(); });
}
