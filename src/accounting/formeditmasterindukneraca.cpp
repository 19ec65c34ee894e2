/*
 * Supplies the group edit dialog's single field, IndukNeraca: load copies the row's value into it
 * and values returns it trimmed for MasterEditDialog to save.
 */
#include "formeditmasterindukneraca.h"

#include "numberedits.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

TFormEditMasterIndukNeraca::TFormEditMasterIndukNeraca(QWidget *parent)
    : MasterEditDialog(QStringLiteral("TFormEditMasterIndukNeraca"), QStringLiteral("Edit Master Induk Neraca"), parent),
      m_name(new QLineEdit(this))
{
    closeButton()->setText(QStringLiteral("Tutup [Esc]"));
    m_name->setObjectName(QStringLiteral("EditIndukNeraca"));
    // Typing stops at 50 characters.
    limitTyping(m_name, 50);
    form()->addRow(QStringLiteral("Induk Neraca"), m_name);
}

void TFormEditMasterIndukNeraca::load(const QSqlRecord &row)
{
    m_name->setText(row.value(QStringLiteral("IndukNeraca")).toString());
    m_name->setFocus();
}

MasterValues TFormEditMasterIndukNeraca::values() const
{
    // Trimmed, so a name of only spaces counts as empty.
    return {{QStringLiteral("IndukNeraca"), m_name->text().trimmed()}};
}
