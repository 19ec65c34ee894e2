#pragma once

#include "stockcardquery.h"

#include <QDialog>

class DataGrid;
class ItemUnitPicker;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TFormUpdateKartuStok;

// "  Kartu Stok": the movements of one item and unit over a period. The
// item is picked from a list filtered by category and search text; the
// movements come from the stock card (the default source, with the kind
// filter "Tipe Tampil") or are derived from the sales and purchase notes
// ("Pembelian Penjualan"). A double click on a card row edits its remark;
// F9 prints the card rows of the item, unit, period and kind filter.
class TFormKartuStok : public QDialog
{
    Q_OBJECT
public:
    explicit TFormKartuStok(QWidget *parent = nullptr);

    DataGrid *itemList() const;
    DataGrid *movementList() const { return m_movements; }

    // The rows the window reads: the chosen item and unit (0 when none),
    // the period and the kind of "Tipe Tampil".
    StockCardFilter filter() const;
    // True while the source is "Kartu Stok".
    bool showsCard() const;

    // The actions, public so that tests and menus can run them.
    void rebuildItemList();
    // Picks the item list's current item (double click, Enter in the
    // search field): its name, its units (the first chosen), its movements.
    void pickCurrentItem();
    // Re-reads the movement list. Without an item with a unit the list is
    // emptied: it never shows another item's rows under the chosen name.
    void refresh();
    // Edits the remark of the current card row (double click); nothing in
    // the derived view, whose lines are no card rows.
    void editCurrentRemark();
    // "Print Preview [F9]": the card rows, whichever source is shown;
    // nothing without an item with a unit.
    void printPreview();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ItemUnitPicker *m_picker;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QComboBox *m_kind;
    QComboBox *m_source;
    DataGrid *m_movements;
    TFormUpdateKartuStok *m_remark;
    int m_itemId = 0;
};
