/*
 * Edit dialog of a user that hands loading, chooser filling and values over to one UserFields
 * widget, adding only the password hint and the focus on the full name.
 */
#include "formeditmasteruser.h"

#include "userfields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSqlRecord>

TFormEditMasterUser::TFormEditMasterUser(QWidget *parent)
    : MasterEditDialog(QStringLiteral("TFormEditMasterUser"), QStringLiteral("  Edit User"), parent),
      m_fields(new UserFields(this))
{
    form()->addRow(m_fields);
    m_fields->passwordEdit()->setPlaceholderText(QStringLiteral("(tidak diubah)"));
}

bool TFormEditMasterUser::fillChoosers()
{
    return m_fields->fillChoosers();
}

void TFormEditMasterUser::load(const QSqlRecord &row)
{
    m_fields->load(row);
    m_fields->namaLengkapEdit()->setFocus();
}

MasterValues TFormEditMasterUser::values() const
{
    return m_fields->values();
}
