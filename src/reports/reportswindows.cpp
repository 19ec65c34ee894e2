#include "reportswindows.h"

#include "dailyreportwindow.h"
#include "detailreportwindow.h"
#include "masterreportwindow.h"
#include "pricereportwindow.h"
#include "categorysaleswindow.h"
#include "returnreportwindow.h"
#include "summaryreportwindow.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerReportWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("PembelianHarian"), [] { sharedWindow<TFormLaporanPembelianHarian>().exec(); });
    add(QStringLiteral("PenjualanHarian"), [] { sharedWindow<TFormLaporanPenjualanHarian>().exec(); });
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
