/*
 * Builds and runs the dialog that turns one chosen item and its units into a line of a split note.
 * The constructor lays out the read-only item labels, the two unit lists and the quantity edit,
 * and wires the Enter, Shift+Enter and F2 keys. addTo fills the lists, runs the dialog modally
 * and, once accepted, hands the line to the model. It passes the quantity and conversion that only
 * a successful validate stores in m_quantity and m_konversi.
 */
#include "formdetailitempecah.h"

#include "enterkeys.h"
#include "messages.h"
#include "session.h"
#include "splitlinemodel.h"
#include "splitquantity.h"
#include "unitconversion.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The three answers map in addTo to Add (Yes), Replace (No) and leaving the line as it is
// (Cancel); the parts are separated by \r.
const QString kExisting = QStringLiteral(
    "Barang telah ada, apakah jumlah barang akan diganti?\rTekan YES untuk menambah dengan nilai yang baru\r"
    "Tekan NO untuk mengganti dengan nilai yang baru\rTekan CANCEL untuk membatalkan");

// Only names the list; its units are filled in by addTo on every call.
QComboBox *unitList(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

} // namespace

TFormDetailItemPecah::TFormDetailItemPecah(QWidget *parent)
    : EditDialog(QStringLiteral("TFormDetailItemPecah"), QStringLiteral("  Detail Item Pecah"),
                 QStringLiteral("Simpan [F2]"), QStringLiteral("Batalkan [Esc]"), parent),
      m_nama(new QLabel(this)), m_kategori(new QLabel(this)),
      m_asal(unitList(this, QStringLiteral("combosatuanasal"))),
      m_jumlah(SplitQuantity::makeEdit(this, QStringLiteral("editjumlah"))),
      m_pecah(unitList(this, QStringLiteral("combosatuanpecah")))
{
    m_nama->setObjectName(QStringLiteral("LabelNamaBarang"));
    m_kategori->setObjectName(QStringLiteral("LabelKategori"));
    form()->addRow(QStringLiteral("Nama Barang :"), m_nama);
    form()->addRow(QStringLiteral("Kategori :"), m_kategori);
    form()->addRow(QStringLiteral("Satuan Asal :"), m_asal);
    form()->addRow(QStringLiteral("Jumlah :"), m_jumlah);
    form()->addRow(QStringLiteral("Satuan Pecahan :"), m_pecah);

    auto *keys = new EnterKeys(this);
    // Enter walks source unit, quantity, target unit; in the target unit it saves instead of
    // moving on.
    keys->chain({m_asal, m_jumlah, m_pecah});
    keys->onEnter(m_pecah, [this] { TombolSimpanClick(); });
    // Shift+Enter from the source unit wraps round to the target unit.
    keys->shiftEnterTo(m_asal, m_pecah);
    keys->shiftEnterTo(m_jumlah, m_asal);
    keys->shiftEnterTo(m_pecah, m_jumlah);
    bindKey(this, QKeySequence(Qt::Key_F2), [this] { TombolSimpanClick(); });
}

void TFormDetailItemPecah::showEvent(QShowEvent *event)
{
    EditDialog::showEvent(event);
    // Every showing starts in the source unit, after the base class has handled the event.
    m_asal->setFocus();
}

bool TFormDetailItemPecah::addTo(SplitLineModel *lines, const SplitItem &item, const QVector<ItemUnit> &units)
{
    m_nama->setText(item.namaBarang());
    m_kategori->setText(item.kategori);
    // Both lists get the same units in the same order, with each unit's id as item data, which
    // addTo later reads back as idSatuan and idSatuanPecah.
    for (QComboBox *list : {m_asal, m_pecah}) {
        list->clear();
        for (const ItemUnit &u : units)
            list->addItem(u.satuan, u.idSatuan);
        list->setCurrentIndex(0);
    }
    m_jumlah->setText(QStringLiteral("0"));
    // Esc or closing the window leaves the lines untouched and gives false.
    if (exec() != QDialog::Accepted)
        return false;

    SplitLine line;
    line.idTypeBarang = item.idTypeBarang;
    line.kategoriBarang = item.kategori;
    line.typeBarang = item.typeBarang;
    line.idSatuan = m_asal->currentData().toInt();
    line.satuan = m_asal->currentText();
    line.idSatuanPecah = m_pecah->currentData().toInt();
    line.satuanPecah = m_pecah->currentText();
    // Add is the default: for a line not yet in the note nothing is asked.
    SplitNote::Existing existing = SplitNote::Existing::Add;
    // A duplicate is the same item with the same source and the same target unit; the same item
    // with other units becomes a separate line.
    if (lines->note().find(line.idTypeBarang, line.idSatuan, line.idSatuanPecah) >= 0) {
        switch (messages().askYesNoCancel(kExisting)) {
        case Messages::Answer::Yes: existing = SplitNote::Existing::Add; break;
        case Messages::Answer::No: existing = SplitNote::Existing::Replace; break;
        // Cancel still gives true: the dialog was confirmed although nothing is stored.
        case Messages::Answer::Cancel: return true;
        }
    }
    lines->put(line, m_quantity, m_konversi, existing);
    return true;
}

bool TFormDetailItemPecah::validate()
{
    // When read gives no value, validate fails here without a message of its own and the dialog
    // stays open.
    const std::optional<Decimal> quantity = SplitQuantity::read(m_jumlah);
    if (!quantity)
        return false;
    // Failed means the lookup itself could not run (its error is shown); a lookup that runs but
    // finds no relation is reported by the check after it.
    const UnitConversion::Lookup relation =
        UnitConversion::exact(Session::db(), m_asal->currentData(), m_pecah->currentData());
    if (relation.outcome == UnitConversion::Lookup::Outcome::Failed) {
        messages().error(relation.error);
        return false;
    }
    if (!relation.found()) {
        messages().information(QStringLiteral("Konversi tidak dapat dilakukan karena tidak ada relasi!!!"));
        return false;
    }
    // Stored only once every check passes, so addTo never uses figures from a rejected attempt.
    m_quantity = *quantity;
    m_konversi = relation.konversi;
    return true;
}
