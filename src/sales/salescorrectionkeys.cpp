/*
 * Provides the F8 deletion and the Prev/Next stepping shared by both sales correction windows. The
 * stepping goes through the list of the shared TFormPilihNotaPenjualan.
 */
#include "salescorrectionkeys.h"

#include "formpilihnotapenjualan.h"
#include "messages.h"
#include "salescorrection.h"
#include "salesstore.h"
#include "session.h"
#include "sharedwindow.h"

namespace SalesCorrectionKeys {

bool deleteNote(const QString &idPenjualan)
{
    // Answering No returns false without touching the database.
    if (!messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        return false;
    const SalesStore::Result r = SalesCorrection::remove(Session::db(), idPenjualan);
    if (!r.ok)
        messages().error(QStringLiteral("Gagal dihapus!!!\n") + r.error);
    return r.ok;
}

void step(int step, bool taxWindow, const std::function<void(const QString &)> &load,
          const std::function<void(const QString &)> &switchTo)
{
    const auto next = sharedWindow<TFormPilihNotaPenjualan>().step(step);
    if (!next)
        return;
    // For example, Flag "0" with taxWindow false loads the note here, while Flag "1" with
    // taxWindow false switches to the other window.
    if ((next->flag != QLatin1String("0")) == taxWindow)
        load(next->idPenjualan);
    else
        switchTo(next->idPenjualan);
}

} // namespace SalesCorrectionKeys
