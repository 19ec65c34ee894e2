/*
 * Edits a free bonus line. edit() fills the read-only code, name and unit with the editable
 * quantity and price, focuses the quantity, runs modally and returns both figures parsed on OK.
 * editLine() checks the row and writes back only the quantity, as text from numberText().
 */
#include "formedititembonus.h"

#include "enterkeys.h"
#include "numberedits.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

// readOnly defaults to false; only the code, name and unit fields pass true.
QLineEdit *makeEdit(QWidget *parent, const QString &name, bool readOnly = false)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    return edit;
}

} // namespace

TFormEditItemBonus::TFormEditItemBonus(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditItemBonus"), QStringLiteral(" Edit Item Bonus"),
                 QStringLiteral("Simpan Perubahan"), QStringLiteral("Tutup Form  [Esc]"), parent),
      m_kode(makeEdit(this, QStringLiteral("EditKode"), true)),
      m_nama(makeEdit(this, QStringLiteral("EditNamaBarang"), true)),
      m_satuan(makeEdit(this, QStringLiteral("EditSatuan"), true)), m_qty(makeEdit(this, QStringLiteral("EditQty"))),
      m_harga(makeEdit(this, QStringLiteral("EditHarga")))
{
    // Quantity takes quantity keys and the price unsigned money keys. Both are limited to
    // kNoteDecimals, so parsing in edit() sees at most that many decimals.
    NumberEdits::attachQuantity(m_qty);
    NumberEdits::attachMoney(m_harga, NumberEdits::Keys::Unsigned);
    limitTyping(m_qty, 8);
    limitTyping(m_harga, 12);
    limitDecimals(m_qty, NumberEdits::kNoteDecimals);
    limitDecimals(m_harga, NumberEdits::kNoteDecimals);
    form()->addRow(QStringLiteral("Kode"), m_kode);
    form()->addRow(QStringLiteral("Nama Barang"), m_nama);
    form()->addRow(QStringLiteral("Satuan"), m_satuan);
    form()->addRow(QStringLiteral("Qty"), m_qty);
    form()->addRow(QStringLiteral("Harga"), m_harga);
}

std::optional<TFormEditItemBonus::Figures> TFormEditItemBonus::edit(const NoteLine &line)
{
    m_kode->setText(line.kode);
    m_nama->setText(line.namaBarang);
    m_satuan->setText(line.satuan);
    m_qty->setText(line.qty);
    m_harga->setText(line.hargaSat);
    EnterKeys::focus(m_qty);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Each text goes through its formatter and is parsed; text that does not parse becomes zero.
    return Figures{NumberText::parseOrZero(NumberText::FormatAngka(m_qty->text())),
                   NumberText::parseOrZero(NumberText::FormatUang(m_harga->text()))};
}

bool TFormEditItemBonus::editLine(LineTable *table, int row)
{
    // An out-of-range row returns false without showing the dialog.
    if (row < 0 || row >= table->count())
        return false;
    const std::optional<Figures> edited = edit(table->line(row));
    if (!edited)
        return false;
    // Only the Qty column is set; the price from the dialog is not written to the table here.
    table->setText(row, LineTable::Qty, NumberText::numberText(edited->qty));
    return true;
}
