/*
 * Puts the shared category fields into a master edit dialog; load fills them from the row and
 * focuses the name, and values returns what the fields read, so both directions go through
 * CategoryFields.
 */
#include "formeditmasterkategori.h"

#include "categoryfields.h"

#include <QFormLayout>
#include <QLineEdit>

TFormEditMasterKategori::TFormEditMasterKategori(QWidget *parent)
    : MasterEditDialog(QStringLiteral("TFormEditMasterKategori"), QStringLiteral("  Edit Master Kategori"), parent),
      m_fields(new CategoryFields(this))
{
    form()->addRow(m_fields);
}

void TFormEditMasterKategori::load(const QSqlRecord &row)
{
    m_fields->load(row);
    m_fields->nameEdit()->setFocus();
}

MasterValues TFormEditMasterKategori::values() const
{
    return m_fields->values();
}
