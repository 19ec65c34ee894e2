/*
 * Base of the master edit dialogs: a subclass fills the form from a row (load) and reports the
 * form as values. edit() snapshots those values at opening and runs the dialog modally. validate()
 * compares the current values against the snapshot, so a record keeping its own unique value is
 * not reported as taken.
 */
#include "mastereditdialog.h"

#include "messages.h"

#include <QPushButton>
#include <QSqlRecord>

MasterEditDialog::MasterEditDialog(const QString &objectName, const QString &caption, QWidget *parent)
    : EditDialog(objectName, caption, QStringLiteral("Simpan Perubahan [Enter]"), QStringLiteral("Batal [Esc]"), parent)
{
    closeButton()->setObjectName(QStringLiteral("TombolBatal"));
}

// Both rules are copied, so later changes to the list's definition do not reach the dialog.
void MasterEditDialog::setChecks(const NameRule &name, const QList<UniqueCheck> &others)
{
    m_name = name;
    m_others = others;
}

std::optional<MasterValues> MasterEditDialog::edit(const QSqlRecord &row)
{
    load(row);
    // What the record held at opening: a unique value may stay as it was,
    // in any letter case.
    m_remembered = values();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // values() is read again after acceptance, which returns the same form state that validate()
    // approved.
    return values();
}

bool MasterEditDialog::validate()
{
    const MasterValues now = values();
    auto taken = [&](const UniqueCheck &check) {
        // Each check gets the value now in the form and the value at opening, taken from the same
        // field.
        return takenByAnother(check.sql, now.value(check.field).toString(),
                              m_remembered.value(check.field).toString());
    };
    for (const UniqueCheck &check : std::as_const(m_others)) {
        if (taken(check)) {
            messages().error(check.editMessage);
            return false;
        }
    }
    if (taken(m_name.unique)) {
        messages().error(m_name.unique.editMessage);
        return false;
    }
    // Length is checked only after uniqueness. With an empty shortEditMessage a too-short name
    // still keeps the dialog open, but shows no message.
    if (now.value(m_name.unique.field).toString().size() < m_name.minLength) {
        if (!m_name.shortEditMessage.isEmpty())
            messages().error(m_name.shortEditMessage);
        return false;
    }
    return true;
}
