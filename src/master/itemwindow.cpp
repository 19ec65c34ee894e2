/*
 * Opens the one shared item window, either for maintaining items or for adding one during a
 * purchase. The mode and the new code travel through the window's Pemanggil and KodeBarangBaru
 * fields, which are cleared around each opening because the window keeps them between openings.
 */
#include "itemwindow.h"

#include "formbarang.h"
#include "masteraccess.h"
#include "sharedwindow.h"

namespace ItemWindow {

void open()
{
    if (!MasterAccess::allowed())
        return;
    auto &window = sharedWindow<TFormBarang>();
    // Cleared so a maintenance opening is not taken for a purchase add left over from before.
    window.Pemanggil.clear();
    window.exec();
}

std::optional<QString> addForPurchase()
{
    auto &window = sharedWindow<TFormBarang>();
    window.Pemanggil = QStringLiteral("Pembelian");
    window.KodeBarangBaru.clear();
    const bool added = window.exec() == QDialog::Accepted;
    // The code is copied before the fields are cleared below.
    const QString code = window.KodeBarangBaru;
    window.Pemanggil.clear();
    window.KodeBarangBaru.clear();
    if (!added)
        return std::nullopt;
    return code;
}

} // namespace ItemWindow
