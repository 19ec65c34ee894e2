#include "saleswindows.h"

#include "formpenjualan.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerSalesWindows()
{
    WindowRegistry::add(QStringLiteral("TransaksiPenjualan"), [] {
        auto &window = sharedWindow<TFormPenjualan>();
        window.showMaximized();
        window.exec();
    });
}
