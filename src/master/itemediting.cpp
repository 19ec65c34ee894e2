/*
 * An empty row is refused before the shared dialog opens, and a cancelled dialog returns false
 * without writing anything.
 */
#include "itemediting.h"

#include "formeditmasterbarang.h"
#include "itempicture.h"
#include "itemwriter.h"
#include "messages.h"
#include "session.h"
#include "sharedwindow.h"

namespace ItemEditing {

bool edit(const QSqlRecord &itemRow)
{
    if (itemRow.isEmpty())
        return false;
    auto &dialog = sharedWindow<TFormEditMasterBarang>();
    if (!dialog.edit(itemRow))
        return false;
    const QVariant key = itemRow.value(QStringLiteral("IDTypeBarang"));
    QString error;
    if (!ItemWriter::update(Session::db(), key, dialog.values(), dialog.units(), &error)) {
        messages().error(QStringLiteral("Gagal disimpan, terdapat kesalahan!!! ") + error);
        return false;
    }
    // A failed picture copy is reported but still returns true, because the item row has already
    // been written by then.
    if (!dialog.chosenPicture().isEmpty() && !ItemPicture::copyFor(key, dialog.chosenPicture(), &error))
        messages().error(QStringLiteral("Barang sudah disimpan, tetapi gambarnya tidak tersimpan: ") + error);
    return true;
}

} // namespace ItemEditing
