#pragma once

#include "editdialog.h"
#include "mastervalues.h"

#include <QSqlRecord>

class ItemFields;
class PicturePanel;
class UnitLines;

// "  Edit Master Barang": an item's entries, its unit list and picture.
// Its save refuses a name below 2 characters, a supplier code that names
// no supplier, a name that another item of the category has with the same
// brand (unless category, name and brand are unchanged) and an empty unit
// list; the dialog stays open. One instance, shared by the item window and
// the search dialog; the caller writes what it yields (ItemEditing).
class TFormEditMasterBarang : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterBarang(QWidget *parent = nullptr);

    // Shows the dialog filled from the item's list row; true on OK.
    bool edit(const QSqlRecord &row);

    MasterValues values() const;
    const UnitLines &units() const;
    // The picture file chosen for the item in this showing, if any.
    QString chosenPicture() const;

    ItemFields *fields() const { return m_fields; }
    PicturePanel *picture() const { return m_picture; }

protected:
    bool validate() override;

private:
    ItemFields *m_fields;
    PicturePanel *m_picture;
    QSqlRecord m_row;
};
