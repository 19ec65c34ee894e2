#pragma once

#include <QString>

// The "Master" right of the logged-in user's position. The main window
// enables its Master menu by it; every other way into a master window (a
// note window's button or key, "Tambah" of a pick list) asks it here, so no
// path opens a master window, with its delete, that the menu would not.
namespace MasterAccess {

// The refusal shown without the right.
QString refusal();
// True with the right; without it the refusal is shown and false returned.
bool allowed();
// Opens the master window registered under `id` when allowed().
void open(const QString &id);

} // namespace MasterAccess
