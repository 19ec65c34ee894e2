#pragma once

#include <QObject>

class DataGrid;
class QComboBox;
class QLineEdit;
class QWidget;

// The item and unit a window looks at (the stock card, item tracking): the
// category filter "ComboFilterKategori", the search field "EditPencarian"
// and the item list "DBGrid1", with the chosen item's name
// "EditNamaBarang" and its units "EditSatuan". The controls are children of
// the window, which lays them out and decides when an item is chosen.
class ItemUnitPicker : public QObject
{
    Q_OBJECT
public:
    explicit ItemUnitPicker(QWidget *window);

    QComboBox *const category;
    QLineEdit *const search;
    DataGrid *const items;
    QLineEdit *const itemName;
    QComboBox *const unit;

    // The categories read again, " Semua kategori" first and chosen.
    void fillCategories();
    // The item list read again for the category and the search text.
    void rebuildItemList();
    // The key of the list's current item; 0 when none is listed.
    int currentItemId() const;
    // Shows `itemId` (the list's current item) as chosen: its name and its
    // units, the first one chosen; 0 clears both.
    void showItem(int itemId);
    // The chosen unit's key; 0 when none.
    int unitId() const;

Q_SIGNALS:
    // Enter in the search field: the window picks the list's current item.
    void pickRequested();

protected:
    // Up, Down, Page Up and Page Down in the search field move through the
    // item list, so the user never has to leave the field.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
