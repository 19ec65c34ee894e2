/*
 * Provides the edit/delete pop-up menu that list windows share, and the confirmed delete of a
 * list's current record. addEditDeleteMenu connects the grid's context-menu request, and
 * optionally its double click, to the caller's callbacks. confirmAndDelete saves the row number
 * before deleting, so after the caller's reopen the cursor lands on the row that moved into the
 * deleted one's place.
 */
#include "listactions.h"

#include "datagrid.h"
#include "messages.h"
#include "runstatement.h"
#include "session.h"

#include <QMenu>

namespace ListActions {

QMenu *addEditDeleteMenu(QWidget *owner, DataGrid *grid, std::function<void()> edit, std::function<void()> remove,
                         bool editOnDoubleClick)
{
    // The menu is a child of owner. The object names let a window find MenuEditData later and
    // insert its own entries above it.
    auto *popup = new QMenu(owner);
    popup->addAction(QStringLiteral("Edit Data..."), owner, edit)->setObjectName(QStringLiteral("MenuEditData"));
    popup->addAction(QStringLiteral("Hapus Data"), owner, remove)->setObjectName(QStringLiteral("MenuHapusData"));
    // With CustomContextMenu the grid emits customContextMenuRequested instead of showing its own
    // menu. The position arrives in viewport coordinates, so it is mapped through viewport().
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, popup,
                     [grid, popup](const QPoint &pos) { popup->popup(grid->viewport()->mapToGlobal(pos)); });
    if (editOnDoubleClick)
        QObject::connect(grid, &QAbstractItemView::doubleClicked, owner, [edit] { edit(); });
    return popup;
}

bool confirmAndDelete(DataGrid *grid, const QString &deleteSql, const QString &keyField,
                      const std::function<void()> &reopen)
{
    // An empty deleteSql means the list has no delete statement, so nothing is asked.
    if (grid->isEmpty() || deleteSql.isEmpty())
        return false;
    if (!messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        return false;
    // The row is taken before the delete. For example, deleting row 3 of 10 and reopening puts the
    // former row 4 at index 3.
    const int row = grid->currentRow();
    if (!writtenOrShow(MasterStore::remove(Session::db(), deleteSql, keyField, grid->currentValue(keyField))))
        return false;
    reopen();
    grid->setCurrentRow(row);
    return true;
}

} // namespace ListActions
