/*
 * Edits the quantity of one split-note line in a modal dialog. editLine fills read-only labels
 * from the line, runs the dialog and, once it is accepted, looks up the unit conversion between
 * the line's two units. It then writes the quantity and the converted quantity back through the
 * model. Acceptance is gated by validate, which only checks that the quantity field reads as a
 * valid split quantity.
 */
#include "formupdateitempecah.h"

#include "enterkeys.h"
#include "messages.h"
#include "numbertext.h"
#include "session.h"
#include "splitlinemodel.h"
#include "splitquantity.h"
#include "unitconversion.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel *shownLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TFormUpdateItemPecah::TFormUpdateItemPecah(QWidget *parent)
    : EditDialog(QStringLiteral("TFormUpdateItemPecah"), QStringLiteral("  Update Item Pecah"),
                 QStringLiteral("Simpan [Enter]"), QStringLiteral("Batalkan [Esc]"), parent),
      m_nama(shownLabel(this, QStringLiteral("LabelNamaBarang"))),
      m_kategori(shownLabel(this, QStringLiteral("LabelKategori"))),
      m_asal(shownLabel(this, QStringLiteral("LabelSatuanAsal"))),
      m_pecah(shownLabel(this, QStringLiteral("LabelSatuanPecah"))),
      m_jumlah(SplitQuantity::makeEdit(this, QStringLiteral("EditJumlah")))
{
    form()->addRow(QStringLiteral("Nama Barang :"), m_nama);
    form()->addRow(QStringLiteral("Kategori :"), m_kategori);
    form()->addRow(QStringLiteral("Satuan Asal :"), m_asal);
    form()->addRow(QStringLiteral("Satuan Pecahan :"), m_pecah);
    form()->addRow(QStringLiteral("Jumlah :"), m_jumlah);
}

void TFormUpdateItemPecah::showEvent(QShowEvent *event)
{
    EditDialog::showEvent(event);
    // Focus goes to Jumlah after the base class has shown the dialog, so typing and Enter start in
    // the quantity field.
    EnterKeys::focus(m_jumlah);
}

bool TFormUpdateItemPecah::editLine(SplitLineModel *lines, int row)
{
    // An out-of-range row returns false without ever showing the dialog.
    if (row < 0 || row >= lines->count())
        return false;
    const SplitLine line = lines->note().line(row);
    m_nama->setText(line.namaBarang());
    m_kategori->setText(line.kategoriBarang);
    m_asal->setText(line.satuan);
    m_pecah->setText(line.satuanPecah);
    m_jumlah->setText(NumberText::numberText(line.jumlah));
    if (exec() != QDialog::Accepted)
        return false;
    const Decimal jumlah = NumberText::parseOrZero(m_jumlah->text());
    // The conversion is read only after confirmation, so it reflects the database at that moment;
    // a failed lookup and a missing relation both leave the line untouched and return false.
    const UnitConversion::Lookup relation = UnitConversion::exact(Session::db(), line.idSatuan, line.idSatuanPecah);
    if (relation.outcome == UnitConversion::Lookup::Outcome::Failed) {
        messages().error(relation.error);
        return false;
    }
    if (!relation.found()) {
        messages().information(QStringLiteral("Konversi tidak dapat dilakukan karena tidak ada relasi!!!"));
        return false;
    }
    // Example: Jumlah 3 with Konversi 12 makes JumlahPecah 36.
    lines->setJumlah(row, jumlah, relation.konversi);
    return true;
}

bool TFormUpdateItemPecah::validate()
{
    return SplitQuantity::read(m_jumlah).has_value();
}
