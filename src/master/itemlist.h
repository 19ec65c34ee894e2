#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The item list as the item window shows it: every item with its category
// and the display name "[category] [brand] name" (a blank for a missing
// brand), filtered by category (or all) and a key word matched against
// name, code and brand, ordered by name and category.
namespace ItemList {

// The list statement, with :IDKategori, :semuakategori and :KataKunci.
QString sql();
// One item's row of that list by its key (the search dialog's edit), or an
// empty record when it is gone (a server error is shown).
QSqlRecord row(const QVariant &idTypeBarang);

} // namespace ItemList
