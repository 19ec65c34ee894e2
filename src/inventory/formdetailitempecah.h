#pragma once

#include "decimal.h"
#include "editdialog.h"
#include "itemunits.h"
#include "splitnote.h"

#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class SplitLineModel;

// The dialog that takes one line of a split note: the source unit
// ("Satuan Asal :", combosatuanasal), the quantity ("Jumlah :", editjumlah,
// whole numbers) and the target unit ("Satuan Pecahan :",
// combosatuanpecah). Enter moves source -> quantity -> target, Shift+Enter
// back (from the source to the target); Enter in the target unit or F2
// confirms, Esc cancels. One instance serves every split window: each call
// is given the lines of the window that opens it.
class TFormDetailItemPecah : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormDetailItemPecah(QWidget *parent = nullptr);

    // Shows `item` with its `units` (both lists in that order, both on the
    // first unit, quantity 0, the focus in the source unit). Confirmed, the
    // line goes into `lines`: a new line, or for an item and units already
    // there the answer to "Barang telah ada, ..." adds to it (Yes), replaces
    // it (No) or leaves it (Cancel). True when the dialog was confirmed.
    bool addTo(SplitLineModel *lines, const SplitItem &item, const QVector<ItemUnit> &units);

protected:
    // Quantity empty or 0, or no relation from the source to the target
    // unit: the message, and the dialog stays open.
    bool validate() override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_nama;
    QLabel *m_kategori;
    QComboBox *m_asal;
    QLineEdit *m_jumlah;
    QComboBox *m_pecah;
    Decimal m_quantity;
    Decimal m_konversi;
};
