#pragma once

#include "editdialog.h"
#include "linetable.h"

#include <optional>

class EnterKeys;
class QLineEdit;

// " Edit Item Barang": changes the price, quantity and discounts of one
// line of a note (purchase, sale, tax note, correction). Shown modally by
// edit(); Esc and "Tutup Form  [Esc]" cancel and leave the line as it was.
// Enter moves from field to field; Enter in EditDiscRp confirms, as
// "Simpan Perubahan" does, and Shift+Enter there goes back to EditDiscPersen.
class TFormEditItemBarang : public EditDialog
{
    Q_OBJECT
public:
    struct Options {
        // The sales windows: refuse, unless the user says to go on, a net
        // price (after both discounts) below the unit's purchase price.
        bool checkPurchasePrice = false;
        // The user's LihatHargaAktif is "Enable": otherwise the price is
        // hidden and the discounts are read-only.
        bool showPrices = true;
    };

    explicit TFormEditItemBarang(QWidget *parent = nullptr);

    // Shows the line (its texts as the line table holds them) and yields the
    // figures as the fields show them (price and amount discount through
    // FormatUang, quantity and percent through FormatAngka), or nothing when
    // cancelled. The price is read-only when settingawal.ubahhargajual is
    // 1 (read on every showing; a settings row that cannot be read is shown
    // and leaves the price read-only too).
    std::optional<LineFigures> edit(const NoteLine &line, const Options &options);
    // Edits line `row` of `table` in place and posts it; true when changed.
    bool editLine(LineTable *table, int row, const Options &options);

    // The figures the fields show now.
    LineFigures figures() const;

protected:
    bool validate() override;

private:
    // False when the purchase price cannot be read (shown) or the user
    // refuses a price below it.
    bool purchasePriceAccepted();

    EnterKeys *m_enterKeys;
    QLineEdit *m_kode;
    QLineEdit *m_nama;
    QLineEdit *m_satuan;
    QLineEdit *m_harga;
    QLineEdit *m_qty;
    QLineEdit *m_discPersen;
    QLineEdit *m_discRp;
    NoteLine m_line;
    Options m_options;
};
