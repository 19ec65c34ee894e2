/*
 * Registers the four transfer entries under their names: the sales export opens its shared window
 * modally with exec, and the other three call TransferActions directly.
 */
#include "transferwindows.h"

#include "formexportpenjualan.h"
#include "sharedwindow.h"
#include "transferactions.h"
#include "windowregistry.h"

void registerTransferWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("ExportPenjualan"), [] { sharedWindow<TFormExportPenjualan>().exec(); });
    add(QStringLiteral("ImportPembelian"), [] { TransferActions::importPembelian(); });
    add(QStringLiteral("ImportPenjualan"), [] { TransferActions::importPenjualan(); });
    add(QStringLiteral("ExportStokBarang"), [] { TransferActions::exportStokBarang(); });
}
