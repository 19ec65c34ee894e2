/*
 * Edits a unit relation: a larger unit, a smaller unit and a whole-number count. load fills both
 * choosers from the same unit query, selects the stored keys and shows the stored count. validate
 * needs both keys, then hands them, the count and the relation's own key to UnitRelationCheck. It
 * shows the check's message and moves focus by its outcome. The two free functions set up and read
 * the count entry, here and elsewhere.
 */
#include "formeditrelasisatuan.h"

#include "messages.h"
#include "numberedits.h"
#include "numberinput.h"
#include "numbertext.h"
#include "session.h"
#include "statementchooser.h"
#include "unitrelationcheck.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {
// One query serves both choosers, so the larger and smaller lists hold the same units in the same
// order.
const QString kUnitsSql = QStringLiteral("Select IDSatuan,Satuan From MasterSatuan Order By Satuan asc");
}

void attachRelationNumber(QLineEdit *edit)
{
    NumberEdits::attachQuantity(edit, NumberEdits::Keys::Any);
    NumberInput::wholeNumberKeys(edit);
    // Six typed characters allow at most the six digits of 999999.
    limitTyping(edit, 6);
}

Decimal relationNumber(const QLineEdit *edit)
{
    return NumberText::parseOrZero(edit->text());
}

TFormEditRelasiSatuan::TFormEditRelasiSatuan(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditRelasiSatuan"), QStringLiteral("  Edit Relasi Satuan"),
                     QStringLiteral("Simpan Perubahan  [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_besar(new QComboBox(this)), m_kecil(new QComboBox(this)), m_isi(new QLineEdit(this))
{
    m_besar->setObjectName(QStringLiteral("ComboSatuanBesar"));
    m_kecil->setObjectName(QStringLiteral("ComboSatuanKecil"));
    m_isi->setObjectName(QStringLiteral("EditIsi"));
    attachRelationNumber(m_isi);
    form()->addRow(QStringLiteral("Satuan Besar"), m_besar);
    form()->addRow(QStringLiteral("Satuan Kecil"), m_kecil);
    form()->addRow(QStringLiteral("Isi Satuan Kecil"), m_isi);
}

void TFormEditRelasiSatuan::load(const QVariant &idRelasiSatuan, const QVariant &idSatuanBesar,
                                 const QVariant &idSatuanKecil, const QVariant &konversi)
{
    m_key = idRelasiSatuan;
    // Both choosers are filled before a key is selected, because a key can only be selected among
    // the entries the chooser holds.
    StatementChooser::fill(m_besar, kUnitsSql, QStringLiteral("Satuan"), QStringLiteral("IDSatuan"));
    StatementChooser::fill(m_kecil, kUnitsSql, QStringLiteral("Satuan"), QStringLiteral("IDSatuan"));
    StatementChooser::selectKey(m_besar, idSatuanBesar);
    StatementChooser::selectKey(m_kecil, idSatuanKecil);
    // The stored count is turned into display text, so the entry shows it in the same form as a
    // typed number.
    m_isi->setText(NumberText::numberTextFromDb(konversi));
    m_besar->setFocus();
}

QVariant TFormEditRelasiSatuan::idSatuanBesar() const
{
    return StatementChooser::key(m_besar);
}

QVariant TFormEditRelasiSatuan::idSatuanKecil() const
{
    return StatementChooser::key(m_kecil);
}

Decimal TFormEditRelasiSatuan::konversi() const
{
    return relationNumber(m_isi);
}

bool TFormEditRelasiSatuan::validate()
{
    // If either chooser has no selection, its key is invalid and the save is refused without a
    // message.
    if (!idSatuanBesar().isValid() || !idSatuanKecil().isValid())
        return false;
    const UnitRelationCheck check =
        UnitRelationCheck::run(Session::db(), idSatuanBesar(), idSatuanKecil(), konversi(), m_key);
    if (check.accepted())
        return true;
    messages().error(check.message);
    // A zero count puts focus on the count entry. Any other refusal concerns the units, so focus
    // goes to the larger unit chooser.
    if (check.outcome == UnitRelationCheck::Outcome::Zero)
        m_isi->setFocus();
    else
        m_besar->setFocus();
    return false;
}
