/*
 * Owns the controls for choosing an item and one of its units and keeps them in step. The category
 * and search text feed rebuildItemList, the list's current row gives currentItemId, and showItem
 * fills the name and the unit combo for that row. Key presses in the search field are intercepted,
 * so the list can be moved and a pick requested without leaving the field. Combo signals are
 * blocked while the combos are refilled, so the window decides when to react.
 */
#include "itemunitpicker.h"

#include "datagrid.h"
#include "itemlist.h"
#include "itemunits.h"
#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

const QString kAllCategories = QStringLiteral(" Semua kategori");
const int kPageRows = 20;

} // namespace

ItemUnitPicker::ItemUnitPicker(QWidget *window)
    : QObject(window), category(new QComboBox(window)), search(new QLineEdit(window)), items(new DataGrid(window)),
      itemName(new QLineEdit(window)), unit(new QComboBox(window))
{
    category->setObjectName(QStringLiteral("ComboFilterKategori"));
    search->setObjectName(QStringLiteral("EditPencarian"));
    limitTyping(search, 120);
    search->installEventFilter(this);
    items->setObjectName(QStringLiteral("DBGrid1"));
    items->setColumns({GridColumn::code(QStringLiteral("KodeBarang"), QStringLiteral("Kode")),
                       GridColumn::text(QStringLiteral("TypeBaranga"), QStringLiteral("Nama Barang"), 300)});
    itemName->setObjectName(QStringLiteral("EditNamaBarang"));
    itemName->setReadOnly(true);
    unit->setObjectName(QStringLiteral("EditSatuan"));
}

void ItemUnitPicker::fillCategories()
{
    // Blocked so refilling emits no index-change signals.
    const QSignalBlocker quiet(category);
    StatementChooser::fill(category, QStringLiteral("Select IDKategori,Kategori From MasterKategori Order by Kategori asc"),
                           QStringLiteral("Kategori"), QStringLiteral("IDKategori"));
    category->insertItem(0, kAllCategories);
    category->setCurrentIndex(0);
}

void ItemUnitPicker::rebuildItemList()
{
    // Index 0 is the all-categories entry and -1 an empty combo; both bind semuakategori 1 with a
    // placeholder IDKategori of 0.
    const bool all = category->currentIndex() <= 0;
    SqlStatement list(Session::db(), ItemList::sql());
    list.bind(QStringLiteral("semuakategori"), all ? 1 : 0);
    list.bind(QStringLiteral("IDKategori"), all ? QVariant(0) : category->currentData());
    list.bind(QStringLiteral("KataKunci"), likeContaining(search->text().trimmed()));
    openOrShow(items, list);
}

int ItemUnitPicker::currentItemId() const
{
    if (items->isEmpty() || items->currentRow() < 0)
        return 0;
    return items->currentValue(QStringLiteral("IDTypeBarang")).toInt();
}

void ItemUnitPicker::showItem(int itemId)
{
    // The name comes from the list's current row, not from itemId, so itemId must be that row's
    // key.
    itemName->setText(itemId == 0 ? QString() : items->currentValue(QStringLiteral("TypeBaranga")).toString());
    const QSignalBlocker quiet(unit);
    unit->clear();
    if (itemId == 0)
        return;
    QString error;
    const auto units = ItemUnits::load(Session::db(), itemId, &error);
    // On a load failure the error is shown and the unit combo stays empty, so unitId() returns 0.
    if (!units) {
        messages().error(error);
        return;
    }
    for (const ItemUnit &u : *units)
        unit->addItem(u.satuan, u.idSatuan);
    unit->setCurrentIndex(unit->count() > 0 ? 0 : -1);
}

int ItemUnitPicker::unitId() const
{
    return unit->currentIndex() < 0 ? 0 : unit->currentData().toInt();
}

bool ItemUnitPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != search || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier besides the keypad one passes the key on unhandled, so Shift with arrows still
    // selects text, while keypad arrows and Enter are still caught.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
        items->moveBy(-1);
        return true;
    case Qt::Key_Down:
        items->moveBy(1);
        return true;
    case Qt::Key_PageUp:
        items->moveBy(-kPageRows);
        return true;
    case Qt::Key_PageDown:
        items->moveBy(kPageRows);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT pickRequested();
        return true;
    default:
        return false;
    }
}
