/*
 * Maps each main-window entry id to a lambda that opens its master window. Most lambdas call
 * exec() on the window sharedWindow returns for the form class, while MasterBarang goes through
 * ItemWindow::open. The same call also registers the search dialog's editors for "Pelanggan" and
 * "Supplier" results, and the item editors.
 */
#include "masterwindows.h"

#include "formagen.h"
#include "formexpedisi.h"
#include "formhkategori.h"
#include "formkategori.h"
#include "formkota.h"
#include "formpajak.h"
#include "formpelanggan.h"
#include "formpencarian.h"
#include "formprovinsi.h"
#include "formrute.h"
#include "formsatuan.h"
#include "formsupplier.h"
#include "itemeditors.h"
#include "itemwindow.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerMasterWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("MasterSatuan"), [] { sharedWindow<TFormSatuan>().exec(); });
    add(QStringLiteral("MasterPajak"), [] { sharedWindow<TFormPajak>().exec(); });
    add(QStringLiteral("MasterProvinsi"), [] { sharedWindow<TFormProvinsi>().exec(); });
    add(QStringLiteral("MasterKota"), [] { sharedWindow<TFormKota>().exec(); });
    add(QStringLiteral("MasterExpedisi"), [] { sharedWindow<TFormExpedisi>().exec(); });
    add(QStringLiteral("MasterRute"), [] { sharedWindow<TFormRute>().exec(); });
    add(QStringLiteral("MasterPelanggan"), [] { sharedWindow<TFormPelanggan>().exec(); });
    add(QStringLiteral("MasterSupplier"), [] { sharedWindow<TFormSupplier>().exec(); });
    add(QStringLiteral("MasterAgen"), [] { sharedWindow<TFormAgen>().exec(); });
    // The search dialog's editors are keyed by the words "Pelanggan" and "Supplier", and each
    // points at the static editFound of the matching partner window class.
    TFormPencarian::registerEditor(QStringLiteral("Pelanggan"), &TFormPelanggan::editFound);
    TFormPencarian::registerEditor(QStringLiteral("Supplier"), &TFormSupplier::editFound);
    add(QStringLiteral("MasterKategori"), [] { sharedWindow<TFormKategori>().exec(); });
    add(QStringLiteral("MasterBarang"), [] { ItemWindow::open(); });
    add(QStringLiteral("MasterHKategori"), [] { sharedWindow<TFormHKategori>().exec(); });
    registerItemEditors();
}
