/*
 * Edit dialog of one position: load fills the name and rights boxes from the list's row, and
 * values returns them under the same column names the row was read with.
 */
#include "formeditmasterjabatan.h"

#include "numberedits.h"
#include "rightsboxes.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSqlRecord>

TFormEditMasterJabatan::TFormEditMasterJabatan(QWidget *parent)
    : MasterEditDialog(QStringLiteral("TFormEditMasterJabatan"), QStringLiteral("  Edit Jabatan"), parent),
      m_name(new QLineEdit(this)), m_rights(new RightsBoxes(this))
{
    m_name->setObjectName(QStringLiteral("EditJabatan"));
    limitTyping(m_name, 30);
    form()->addRow(QStringLiteral("Nama Jabatan"), m_name);
    form()->addRow(QStringLiteral("Wewenang"), m_rights);
}

void TFormEditMasterJabatan::load(const QSqlRecord &row)
{
    m_name->setText(row.value(QStringLiteral("Jabatan")).toString());
    m_rights->setWewenang(row.value(QStringLiteral("Wewenang")).toString());
    // Focus goes to the name after loading, so typing starts there.
    m_name->setFocus();
}

MasterValues TFormEditMasterJabatan::values() const
{
    // The name is trimmed as in the list window's entry, but unlike there, no Flag value is
    // returned.
    return {{QStringLiteral("Jabatan"), m_name->text().trimmed()}, {QStringLiteral("Wewenang"), m_rights->wewenang()}};
}
