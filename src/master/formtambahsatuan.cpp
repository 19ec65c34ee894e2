/*
 * Picks one unit from MasterSatuan together with a note and a weight, and returns them as a
 * UnitLine. choose loads the list, fills the entries from the line being changed or with defaults,
 * runs the dialog modally and builds the result through chosen. validate runs on save and rejects
 * an empty list, a unit name that the caller's Taken reports as used, and an unreadable weight.
 * defaultUnit reads the lowest-key unit straight from the table without showing the dialog.
 */
#include "formtambahsatuan.h"

#include "datagrid.h"
#include "figureinput.h"
#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"

#include <QFormLayout>
#include <QLineEdit>

TFormTambahSatuan::TFormTambahSatuan(QWidget *parent)
    : EditDialog(QStringLiteral("TFormTambahSatuan"), QStringLiteral("  Simpan Satuan Barang"),
                 QStringLiteral("Simpan Satuan [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_units(new DataGrid(this)), m_note(new QLineEdit(this)), m_weight(new QLineEdit(QStringLiteral("0"), this))
{
    resize(360, 420);
    m_units->setObjectName(QStringLiteral("Daftar"));
    m_units->setColumns({GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Satuan"), 200)});
    m_note->setObjectName(QStringLiteral("EditKeterangan"));
    m_weight->setObjectName(QStringLiteral("EditBerat"));
    // The note and the weight each take at most 20 typed characters.
    limitTyping(m_note, 20);
    limitTyping(m_weight, 20);
    NumberEdits::attachQuantity(m_weight);
    // Leaving the weight empty puts "0" back.
    connect(m_weight, &QLineEdit::editingFinished, this, [this] {
        if (m_weight->text().trimmed().isEmpty())
            m_weight->setText(QStringLiteral("0"));
    });
    // A double click goes through the same save path as the button, so validate still runs on it.
    connect(m_units, &QAbstractItemView::doubleClicked, this, &EditDialog::TombolSimpanClick);
    form()->addRow(m_units);
    form()->addRow(QStringLiteral("Keterangan"), m_note);
    form()->addRow(QStringLiteral("Berat (Kg)"), m_weight);
}

bool TFormTambahSatuan::openUnits()
{
    SqlStatement st(Session::db(), QStringLiteral("Select IDSatuan,Satuan From MasterSatuan Order By idSatuan asc"));
    return openOrShow(m_units, st);
}

std::optional<UnitLine> TFormTambahSatuan::choose(const UnitLine *current, Taken taken)
{
    // The predicate is stored before the dialog runs so that validate checks against this call's
    // list; an empty function skips the name check.
    m_taken = std::move(taken);
    if (!openUnits())
        return std::nullopt;
    if (current) {
        m_units->setCurrentRow(m_units->findRow(QStringLiteral("IDSatuan"), current->idSatuan));
        m_note->setText(current->keterangan);
        m_weight->setText(NumberText::numberText(current->berat));
    } else {
        m_note->clear();
        m_weight->setText(QStringLiteral("0"));
    }
    m_units->setFocus();
    // Cancelling returns nothing even when a unit is selected.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen();
}

std::optional<UnitLine> TFormTambahSatuan::chosen() const
{
    if (m_units->isEmpty())
        return std::nullopt;
    // The weight text is parsed again here; a text that does not read as a number gives nothing.
    const std::optional<Decimal> weight = FigureInput::read(m_weight->text());
    if (!weight)
        return std::nullopt;
    UnitLine line;
    // The key is read as an int from the selected row's IDSatuan column.
    line.idSatuan = m_units->currentValue(QStringLiteral("IDSatuan")).toInt();
    line.satuan = m_units->currentValue(QStringLiteral("Satuan")).toString();
    line.keterangan = m_note->text().trimmed();
    line.berat = *weight;
    return line;
}

std::optional<UnitLine> TFormTambahSatuan::defaultUnit()
{
    SqlStatement st(Session::db(), QStringLiteral("Select IDSatuan,Satuan From MasterSatuan Order By idSatuan asc limit 1"));
    // With the ascending order and limit 1 the row is the lowest key; no row or a failed query
    // gives nothing.
    if (!firstRowOrShow(st))
        return std::nullopt;
    UnitLine line;
    line.idSatuan = st.value(QStringLiteral("IDSatuan")).toInt();
    line.satuan = st.value(QStringLiteral("Satuan")).toString();
    return line;
}

bool TFormTambahSatuan::validate()
{
    if (m_units->isEmpty()) {
        messages().error(QStringLiteral("Satuan belum dipilih!!!"));
        return false;
    }
    // The unit's name text is checked, not its key, so two keys that share a name also collide.
    if (m_taken && m_taken(m_units->currentValue(QStringLiteral("Satuan")).toString())) {
        messages().error(QStringLiteral("Nama satuan sudah ada!!!"));
        return false;
    }
    if (!FigureInput::readOrShow(m_weight->text()))
        return false;
    return true;
}
