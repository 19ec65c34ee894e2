#pragma once

#include "consignmentlines.h"
#include "editdialog.h"

#include <optional>

class EnterKeys;
class QLineEdit;

// " Edit Item Barang" of the consignment notes: shows the item code, name
// and unit of one line and changes its "Harga Sat.", "Qty" and "% Bagi".
// "Simpan Perubahan", or Enter in "% Bagi", keeps the change; Shift+Enter
// in "% Bagi" goes back to "Qty"; "Tutup Form  [Esc]" and Esc leave the
// line as it was. The caller chooses where the dialog starts: the price
// (delivery) or the quantity (returns), focused and selected.
class TFormEditItemBarangTitipan : public EditDialog
{
    Q_OBJECT
public:
    enum class FirstFocus { Price, Qty };

    // The three texts as the fields show them once left: the price as
    // FormatUang text, quantity and share as FormatAngka text.
    struct Figures {
        QString hargaSat;
        QString qty;
        QString persenBagi;
    };

    explicit TFormEditItemBarangTitipan(QWidget *parent = nullptr);

    // Shows the line modally; the figures on OK, nothing on Cancel.
    std::optional<Figures> edit(const ConsignmentLines::Line &line, FirstFocus focus);
    // Edits line `row` of `lines` in place and posts it; true when changed.
    bool editLine(ConsignmentLines *lines, int row, FirstFocus focus);

    Figures figures() const;

protected:
    // The same dialog under another window's name (the sold and return
    // notes' twins).
    TFormEditItemBarangTitipan(const QString &objectName, QWidget *parent);
    bool validate() override { return true; }

private:
    EnterKeys *m_enterKeys;
    QLineEdit *m_kode;
    QLineEdit *m_nama;
    QLineEdit *m_satuan;
    QLineEdit *m_harga;
    QLineEdit *m_qty;
    QLineEdit *m_persenBagi;
};
