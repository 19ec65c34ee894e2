/*
 * Registers two editors with TFormPencarian under their mode names. Each one takes only the key
 * from the search row and reads the full row again before editing.
 */
#include "itemeditors.h"

#include "formkategori.h"
#include "formpencarian.h"
#include "itemediting.h"
#include "itemlist.h"
#include "sharedwindow.h"

void registerItemEditors()
{
    TFormPencarian::registerEditor(QStringLiteral("Kategori"), [](const QSqlRecord &row) {
        const QSqlRecord category = TFormKategori::categoryRow(row.value(QStringLiteral("IDKategori")));
        // A key that no longer finds a category gives an empty row, and the edit is refused
        // without opening the window.
        return !category.isEmpty() && sharedWindow<TFormKategori>().editRecord(category);
    });
    TFormPencarian::registerEditor(QStringLiteral("Barang"), [](const QSqlRecord &row) {
        return ItemEditing::edit(ItemList::row(row.value(QStringLiteral("IDTypeBarang"))));
    });
}
