#pragma once

#include "editdialog.h"
#include "unitlines.h"

#include <functional>
#include <optional>

class DataGrid;
class QLineEdit;

// "  Simpan Satuan Barang": chooses a unit for an item's unit list with
// its note and weight. One instance, shared by the item window and its edit
// dialog. A double click in the list saves too.
class TFormTambahSatuan : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormTambahSatuan(QWidget *parent = nullptr);

    // Whether a unit name is already taken in the caller's list.
    using Taken = std::function<bool(const QString &satuan)>;

    // Shows the dialog on `current` (a line being changed) or, for a new
    // line, with an empty note and weight "0". The chosen unit, or nothing
    // when cancelled.
    std::optional<UnitLine> choose(const UnitLine *current, Taken taken);

    // The unit with the lowest key, with no note and weight 0: the first
    // line of a new item. What the dialog last held belongs to another
    // item's unit and is not carried over. Nothing when there are no units.
    std::optional<UnitLine> defaultUnit();

    DataGrid *list() const { return m_units; }

protected:
    bool validate() override;

private:
    bool openUnits();
    std::optional<UnitLine> chosen() const;

    DataGrid *m_units;
    QLineEdit *m_note;
    QLineEdit *m_weight;
    Taken m_taken;
};
