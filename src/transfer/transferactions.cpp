/*
 * Runs the main window's transfer entries that need no window of their own. Each import asks for a
 * file, shows the busy window while the import runs, removes it and then shows the outcome; the
 * stock export does the same without asking for a file. show informs on success and reports only a
 * Refused outcome as an error.
 */
#include "transferactions.h"

#include "activeuser.h"
#include "messages.h"
#include "purchaseimport.h"
#include "salesimport.h"
#include "session.h"
#include "stockpage.h"

#include <QDate>

#include <functional>

namespace TransferActions {

namespace {

QString chooseFile()
{
    return messages().openFile(QStringLiteral("Import"), Session::programFolder(),
                               QStringLiteral("ETB File (*.etb);;ETJ File (*.etj)"));
}

// An outcome that is neither ok nor Refused shows no message.
void show(const TransferOutcome &outcome)
{
    if (outcome.ok())
        messages().information(outcome.message);
    else if (outcome.kind == TransferOutcome::Kind::Refused)
        messages().error(outcome.message);
}

// The busy window stays over the program while the file is read and
// written; the outcome is shown after it went.
void runImport(const std::function<TransferOutcome(const QString &path)> &import)
{
    const QString path = chooseFile();
    // An empty path means the file dialog was cancelled: nothing runs and nothing is shown.
    if (path.isEmpty())
        return;
    messages().busy(QStringLiteral("Import"));
    const TransferOutcome outcome = import(path);
    messages().busyDone();
    show(outcome);
}

} // namespace

void importPembelian()
{
    runImport([](const QString &path) {
        // The purchase import also takes the active user and today's date.
        return PurchaseImport::run(Session::db(), path, activeUser().IDUserAktif, QDate::currentDate());
    });
}

void importPenjualan()
{
    runImport([](const QString &path) { return SalesImport::run(Session::db(), path); });
}

void exportStokBarang()
{
    messages().busy(QStringLiteral("Export Stok Barang"));
    const TransferOutcome outcome = StockPage::run(Session::db(), Session::programFolder());
    messages().busyDone();
    show(outcome);
}

} // namespace TransferActions
