#pragma once

#include "unitlines.h"

#include <QWidget>

class QPushButton;
class QTableWidget;

// The unit list of the item window and its edit dialog: the lines with
// "Satuan", "Keterangan" and "Berat (Kg)", a button and Ins (in the list)
// to add a unit, a double click to change one, Del to remove one after a
// question. The units are chosen in TFormTambahSatuan; the list keeps what
// saving must do (UnitLines).
class UnitListEditor : public QWidget
{
    Q_OBJECT
public:
    explicit UnitListEditor(QWidget *parent = nullptr);

    const UnitLines &lines() const { return m_lines; }
    QTableWidget *table() const { return m_table; }

    void clear();
    // The stored units of an item (nothing shown on a server error, which
    // is shown).
    bool load(const QVariant &idTypeBarang);
    // One line: the unit with the lowest key (a new item's first unit).
    void addDefaultUnit();

    void addUnit();
    void changeUnit(int row);
    void removeUnit(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh(int currentRow);

    UnitLines m_lines;
    QTableWidget *m_table;
    QPushButton *m_add;
};
