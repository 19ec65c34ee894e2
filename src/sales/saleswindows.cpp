#include "saleswindows.h"

#include "formpenjualan.h"
#include "receivableswindows.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerSalesWindows()
{
    WindowRegistry::add(QStringLiteral("TransaksiPenjualan"), [] {
        auto &window = sharedWindow<TFormPenjualan>();
        window.showMaximized();
        window.exec();
    });
    WindowRegistry::add(QStringLiteral("PelunasanPiutang"), [] { sharedWindow<TFormBayarPiutang>().exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiPelunasanPiutang"), [] { sharedWindow<TFormPilihBayarPiutang>().exec(); });
    WindowRegistry::add(QStringLiteral("DaftarPiutang"), [] { sharedWindow<TFormDaftarPiutang>().exec(); });
}
