#pragma once

#include <QString>

#include <functional>

class DataGrid;
class QMenu;
class QWidget;

// What the lists of the master windows and the search dialog share: the
// pop-up menu "Edit Data..." / "Hapus Data" (with the double click as
// edit, unless a list edits through the menu only), and the confirmed
// delete of the current record.
namespace ListActions {

// The menu, for entries of the owner's own above "Edit Data..." (MenuEditData).
QMenu *addEditDeleteMenu(QWidget *owner, DataGrid *grid, std::function<void()> edit, std::function<void()> remove,
                         bool editOnDoubleClick = true);

// On a non-empty list: asks "Apakah yakin akan dihapus?", deletes the
// current record with `deleteSql` bound by `keyField`, reopens the list
// with `reopen` and returns to the same row number (the row that took the
// deleted one's place). True when a record was deleted; a server error is
// shown.
bool confirmAndDelete(DataGrid *grid, const QString &deleteSql, const QString &keyField,
                      const std::function<void()> &reopen);

} // namespace ListActions
