#include "saleswindows.h"

#include "formbayarpiutang.h"
#include "formdaftarpiutang.h"
#include "formpenjualan.h"
#include "formpenjualandenganpajak.h"
#include "formpilihbayarpiutang.h"
#include "formpilihnotapenjualan.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerSalesWindows()
{
    WindowRegistry::add(QStringLiteral("TransaksiPenjualan"), [] {
        auto &window = sharedWindow<TFormPenjualan>();
        // Maximised by its state, not by showing it: exec() of a window
        // already shown would not make it modal, and the main window
        // behind it would stay usable.
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        window.exec();
    });
    // The tax note's menu entry stays disabled (the main window's rule);
    // the chooser reaches the tax correction and the invoice preview.
    WindowRegistry::add(QStringLiteral("TransaksiPenjualanPajak"), [] { sharedWindow<TFormPenjualanDenganPajak>().exec(); });
    auto chooser = [](TFormPilihNotaPenjualan::Mode mode) {
        return [mode] {
            auto &window = sharedWindow<TFormPilihNotaPenjualan>();
            window.setMode(mode);
            window.exec();
        };
    };
    WindowRegistry::add(QStringLiteral("KoreksiPenjualan"), chooser(TFormPilihNotaPenjualan::Correction));
    WindowRegistry::add(QStringLiteral("ReturPenjualan"), chooser(TFormPilihNotaPenjualan::Return));
    WindowRegistry::add(QStringLiteral("LihatFakturPajak"), chooser(TFormPilihNotaPenjualan::TaxInvoice));
    WindowRegistry::add(QStringLiteral("PelunasanPiutang"), [] { sharedWindow<TFormBayarPiutang>().exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiPelunasanPiutang"), [] { sharedWindow<TFormPilihBayarPiutang>().exec(); });
    WindowRegistry::add(QStringLiteral("DaftarPiutang"), [] { sharedWindow<TFormDaftarPiutang>().exec(); });
}
