#pragma once

#include "itemlookup.h"
#include "itemunits.h"
#include "linetable.h"

#include <QHash>
#include <QSqlRecord>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The entry row of a note window's line list: item code, name, unit,
// price, quantity, discount percent and discount amount, with the item
// looked up by its code (the twin chooser for a shared code) and its units
// offered by name. A window owns the Enter chain, the pick lists and what
// a chosen unit does besides setting the price.
//
// Controls: EditKode, EditNamaBarang, EditSatuan, EditHarga, EditQty,
// EditDiscPersen, EditDiscRp, each followed by the window's suffix
// ("Bonus" for a purchase's returned goods).
class ItemLineEntry : public QWidget
{
    Q_OBJECT
public:
    ItemLineEntry(const QString &suffix, QWidget *parent = nullptr);

    // The price a chosen unit puts into the price field (the purchase
    // windows: HargaBeli).
    void setUnitPrice(std::function<Decimal(const ItemUnit &)> price) { m_unitPrice = std::move(price); }

    // Looks the typed code up. Found: the item is selected (selectItem);
    // not found or cancelled in the twin chooser: the selection is cleared
    // and false returned; a server error is shown and false returned.
    bool lookUpCode();
    // The item and unit of a pick-list row (IDTypeBarang, IDSatuan, Kode),
    // as selectById.
    bool selectRecord(const QSqlRecord &row);
    // selectRecord of what a pick list gave, then the unit list takes the
    // focus; the code field takes it when nothing was picked or the item
    // or unit is gone. True when selected.
    bool selectPicked(const std::optional<QSqlRecord> &row);
    // Selects the item by its key with `idSatuan` chosen (0: the first unit);
    // the code field shows `code`. False when the item or that unit of it is
    // gone, or on an error.
    bool selectById(int idTypeBarang, int idSatuan, const QString &code);
    // The item, its units by name, the first (or given) unit chosen, the
    // unit's price, quantity and discounts "0". False, with the selection
    // cleared, when the item has no unit `idSatuan`; false on a server error.
    bool selectItem(const ItemLookup::Item &item, int idSatuan = 0);
    // No item: name and units cleared, price "0,00", quantity and
    // discounts "0". The code stays.
    void clearSelection();
    // clearSelection() and the code emptied.
    void clear();

    bool hasItem() const { return m_item.has_value(); }
    const std::optional<ItemLookup::Item> &item() const { return m_item; }
    // The chosen unit, or nullptr.
    const ItemUnit *unit() const;
    bool chooseUnit(int idSatuan);

    // The line as the list stores it: the code as typed, price and amount
    // discount as money text, quantity and percent as number text.
    NoteLine line() const;

    // Leaving the unit list on an item and unit that `lines` already holds
    // opens that line instead of leaving a second one to be added:
    // `open(row)` shows the window's line dialog, then `reset()` empties
    // the entry and the code field takes the focus. `applies`, when given,
    // says whether the window wants this now; a hidden window never does.
    void openListedLines(LineTable *lines, std::function<void(int row)> open, std::function<void()> reset,
                         std::function<bool()> applies = {});

    // Hides or shows the price and discount fields.
    void setPricesVisible(bool visible);
    // Hides or shows the two discount fields only.
    void setDiscountsVisible(bool visible);

    QLineEdit *code() const { return m_code; }
    QLineEdit *name() const { return m_name; }
    QComboBox *units() const { return m_units; }
    QLineEdit *price() const { return m_price; }
    QLineEdit *qty() const { return m_qty; }
    QLineEdit *percent() const { return m_percent; }
    QLineEdit *amount() const { return m_amount; }
    // The row's grid: a window adds fields of its own to the right.
    QGridLayout *grid() const { return m_grid; }
    // Adds a labelled field after the others.
    void addField(const QString &label, QWidget *field);

Q_SIGNALS:
    // Another unit was chosen (also when an item was selected).
    void unitChosen();
    // The user left the unit list for another field of the window: by Tab,
    // Enter (the window's focus move) or a click. Opening the list's own
    // drop-down, a message box over the window or switching to another
    // window is no leaving. Queued: emitted once the focus has moved.
    void unitListLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void unitIndexChanged();
    void showUnitPrice();

    QGridLayout *m_grid;
    QLineEdit *m_code;
    QLineEdit *m_name;
    QComboBox *m_units;
    QLineEdit *m_price;
    QLineEdit *m_qty;
    QLineEdit *m_percent;
    QLineEdit *m_amount;
    QHash<QWidget *, QLabel *> m_labels;
    std::optional<ItemLookup::Item> m_item;
    QVector<ItemUnit> m_unitList;
    std::function<Decimal(const ItemUnit &)> m_unitPrice;
    bool m_filling = false;
    bool m_leaveQueued = false;
};
