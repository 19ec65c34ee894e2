#pragma once

#include <QDialog>

class DataGrid;
class ItemUnitPicker;
class QDateEdit;
class QLineEdit;

// "FormTrackBarang": where one item in one unit went, its sales and
// consignment lines in a period with their total. The item is picked from
// a list filtered by category and search text; the movement list always
// belongs to the item shown in "Nama Barang" and the chosen unit.
class TFormTrackBarang : public QDialog
{
    Q_OBJECT
public:
    explicit TFormTrackBarang(QWidget *parent = nullptr);

    DataGrid *itemList() const;
    DataGrid *movementList() const { return m_movements; }

    void rebuildItemList();
    // Chooses the item list's current item: its name, its units (the first
    // chosen) and its movements; with no item listed, none is chosen.
    void pickCurrentItem();
    // Re-reads the movement list and the total.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void searchChanged();

    ItemUnitPicker *m_picker;
    QDateEdit *m_from;
    QDateEdit *m_to;
    DataGrid *m_movements;
    QLineEdit *m_total;
    int m_itemId = 0;
};
