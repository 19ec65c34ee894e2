#pragma once

#include "decimal.h"
#include "editdialog.h"
#include "linetable.h"

#include <optional>

class QLineEdit;

// " Edit Item Bonus": changes the quantity (and price) of a free bonus line
// of a tax note. "Simpan Perubahan" is the default button and confirms
// (Enter too); "Tutup Form  [Esc]" and Esc cancel. The focus starts in the
// quantity.
class TFormEditItemBonus : public EditDialog
{
    Q_OBJECT
public:
    struct Figures {
        Decimal qty;
        Decimal hargaSat;
    };

    explicit TFormEditItemBonus(QWidget *parent = nullptr);

    // Shows the line and yields the quantity (FormatAngka) and the price
    // (FormatUang) as the fields show them, or nothing when cancelled.
    std::optional<Figures> edit(const NoteLine &line);
    // Edits the quantity of line `row` of `table` in place (a bonus line's
    // only figure); true when changed.
    bool editLine(LineTable *table, int row);

protected:
    bool validate() override { return true; }

private:
    QLineEdit *m_kode;
    QLineEdit *m_nama;
    QLineEdit *m_satuan;
    QLineEdit *m_qty;
    QLineEdit *m_harga;
};
