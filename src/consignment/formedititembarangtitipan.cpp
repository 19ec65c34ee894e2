/*
 * The line dialog of the consignment notes. edit() copies a ConsignmentLines::Line into three
 * read-only fields and three editable ones, focuses the price or the quantity, and runs modally.
 * On accept, figures() returns the edited texts reformatted. editLine() checks the row, runs
 * edit() and writes the result back through setFigures. The protected constructor lets the sold
 * and return dialogs reuse everything under their own object names.
 */
#include "formedititembarangtitipan.h"

#include "enterkeys.h"
#include "entryfields.h"
#include "numberedits.h"

#include <QFormLayout>
#include <QLineEdit>

TFormEditItemBarangTitipan::TFormEditItemBarangTitipan(QWidget *parent)
    : TFormEditItemBarangTitipan(QStringLiteral("TFormEditItemBarangTitipan"), parent)
{
}

// Both constructors end here, so the form rows and key chain are the same for every object name.
TFormEditItemBarangTitipan::TFormEditItemBarangTitipan(const QString &objectName, QWidget *parent)
    : EditDialog(objectName, QStringLiteral(" Edit Item Barang"), QStringLiteral("Simpan Perubahan"),
                 QStringLiteral("Tutup Form  [Esc]"), parent),
      m_enterKeys(new EnterKeys(this)), m_kode(shownEdit(this, QStringLiteral("EditKode"))),
      m_nama(shownEdit(this, QStringLiteral("EditNamaBarang"))), m_satuan(shownEdit(this, QStringLiteral("EditSatuan"))),
      m_harga(NumberEdits::makeNumberEdit(this, QStringLiteral("EditHarga"), NumberEdits::Figure::Money, 12)),
      m_qty(NumberEdits::makeNumberEdit(this, QStringLiteral("EditQty"), NumberEdits::Figure::Quantity, 8)),
      m_persenBagi(entryEdit(this, QStringLiteral("EditPersenBagi"), 5))
{
    // The share takes the entering and leaving of a number edit, not its
    // key filter.
    NumberEdits::attachQuantity(m_persenBagi, NumberEdits::Keys::Any);
    limitDecimals(m_persenBagi, NumberEdits::kNoteDecimals);
    form()->addRow(QStringLiteral("Kode"), m_kode);
    form()->addRow(QStringLiteral("Nama Barang"), m_nama);
    form()->addRow(QStringLiteral("Satuan"), m_satuan);
    form()->addRow(QStringLiteral("Harga Sat."), m_harga);
    form()->addRow(QStringLiteral("Qty"), m_qty);
    form()->addRow(QStringLiteral("% Bagi"), m_persenBagi);
    // Enter moves from price to quantity to share. Enter in the share saves, and Shift+Enter in
    // the share goes back to the quantity.
    m_enterKeys->chain({m_harga, m_qty, m_persenBagi});
    m_enterKeys->onEnter(m_persenBagi, [this] { TombolSimpanClick(); });
    m_enterKeys->shiftEnterTo(m_persenBagi, m_qty);
}

std::optional<TFormEditItemBarangTitipan::Figures> TFormEditItemBarangTitipan::edit(const ConsignmentLines::Line &line,
                                                                                      FirstFocus focus)
{
    m_kode->setText(line.kode);
    m_nama->setText(line.namaBarang);
    m_satuan->setText(line.satuan);
    m_harga->setText(line.hargaSat);
    m_qty->setText(line.qty);
    m_persenBagi->setText(line.persenBagi);
    // The focus choice is the caller's: Price for deliveries, Qty for returns.
    EnterKeys::focus(focus == FirstFocus::Qty ? m_qty : m_harga);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return figures();
}

// A row outside 0..count-1 returns false without showing the dialog. A cancel also returns false
// and leaves the line untouched.
bool TFormEditItemBarangTitipan::editLine(ConsignmentLines *lines, int row, FirstFocus focus)
{
    if (row < 0 || row >= lines->count())
        return false;
    const std::optional<Figures> edited = edit(lines->line(row), focus);
    if (!edited)
        return false;
    lines->setFigures(row, edited->hargaSat, edited->qty, edited->persenBagi);
    return true;
}

// The price is normalised with FormatUang and the quantity and share with FormatAngka, so stored
// lines keep one text format whatever was typed.
TFormEditItemBarangTitipan::Figures TFormEditItemBarangTitipan::figures() const
{
    return {NumberText::FormatUang(m_harga->text()), NumberText::FormatAngka(m_qty->text()),
            NumberText::FormatAngka(m_persenBagi->text())};
}
