/*
 * Puts a PartnerFields widget into the edit dialog's form, fills it from a row with the focus on
 * the name, and hands its values back. editAndWrite() runs the dialog and writes through the
 * table's update statement.
 */
#include "partnereditdialog.h"

#include "partnerfields.h"
#include "runstatement.h"
#include "session.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSqlRecord>

namespace {
const QString kName = QStringLiteral("NamaLengkap");
}

PartnerEditDialog::PartnerEditDialog(const QString &objectName, const QString &caption, QWidget *parent)
    : MasterEditDialog(objectName, caption, parent)
{
    setMinimumWidth(720);
}

void PartnerEditDialog::setFields(PartnerFields *fields)
{
    m_fields = fields;
    form()->addRow(fields);
}

void PartnerEditDialog::load(const QSqlRecord &row)
{
    m_fields->load(row);
    m_fields->lineEdit(kName)->setFocus();
}

MasterValues PartnerEditDialog::values() const
{
    return m_fields->values();
}

bool PartnerEditDialog::editAndWrite(const QSqlRecord &row, const MasterTable &table)
{
    const std::optional<MasterValues> edited = edit(row);
    // A cancelled dialog or an empty name writes nothing and returns false.
    if (!edited || edited->value(kName).toString().isEmpty())
        return false;
    return writtenOrShow(MasterStore::update(Session::db(), table, row.value(table.keyField), *edited));
}
