/*
 * Edits a unit name. load remembers the name it showed, and validate passes that name to
 * takenByAnother together with the new name. The duplicate check runs before the length check.
 */
#include "formeditmastersatuan.h"

#include "messages.h"
#include "numberedits.h"

#include <QFormLayout>
#include <QLineEdit>

TFormEditMasterSatuan::TFormEditMasterSatuan(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditMasterSatuan"), QStringLiteral("  Edit Satuan"),
                     QStringLiteral("Simpan Perubahan [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_name(new QLineEdit(this))
{
    m_name->setObjectName(QStringLiteral("EditSatuan"));
    limitTyping(m_name, 20);
    form()->addRow(QStringLiteral("Nama Satuan"), m_name);
}

void TFormEditMasterSatuan::load(const QString &satuan)
{
    // The shown name is remembered so takenByAnother can tell the unit's own name from one held by
    // another unit.
    m_remembered = satuan;
    m_name->setText(satuan);
    m_name->setFocus();
}

QString TFormEditMasterSatuan::satuan() const
{
    return m_name->text().trimmed();
}

bool TFormEditMasterSatuan::validate()
{
    if (takenByAnother(QStringLiteral("Select IDSatuan From MasterSatuan Where Satuan=trim(:Satuan)"), satuan(),
                       m_remembered)) {
        messages().error(QStringLiteral("Satuan sudah ada !!!"));
        return false;
    }
    // Because the duplicate check runs first, a one-character name such as "k" reaches this check
    // only if no other unit is named "k". It is then refused with the not-filled message.
    if (satuan().size() < 2) {
        messages().error(QStringLiteral("Satuan belum diisi !!!"));
        return false;
    }
    return true;
}
