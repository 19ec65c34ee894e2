/*
 * Edits one MasterPerkiraan account through the AccountFields panel inside MasterEditDialog. load
 * keeps the row's IDPerkiraan as the key and fills the fields, first filling the group chooser if
 * it is still empty. validate uses the key to look for any other account with the same number or
 * name before accepting. The duplicate check runs before the emptiness check, and a failed query
 * also refuses the save.
 */
#include "formeditperkiraanakuntansi.h"

#include "accountfields.h"
#include "messages.h"
#include "runstatement.h"
#include "session.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

TFormEditPerkiraanAkuntansi::TFormEditPerkiraanAkuntansi(QWidget *parent)
    : MasterEditDialog(QStringLiteral("TFormEditPerkiraanAkuntansi"), QStringLiteral("  Edit Master Perkiraan Akuntansi"),
                       parent),
      m_fields(new AccountFields(this))
{
    closeButton()->setText(QStringLiteral("Tutup Form [Esc]"));
    form()->addRow(m_fields);
}

void TFormEditPerkiraanAkuntansi::load(const QSqlRecord &row)
{
    // Opened from the search dialog before the account window filled it.
    if (m_fields->groupChooser()->count() == 0)
        m_fields->fillGroups();
    // Kept as it came from the row and bound unchanged into the duplicate query's IDPerkiraan<>
    // test.
    m_key = row.value(QStringLiteral("IDPerkiraan"));
    m_fields->load(row);
    m_fields->numberEdit()->setFocus();
}

MasterValues TFormEditPerkiraanAkuntansi::values() const
{
    return m_fields->values();
}

bool TFormEditPerkiraanAkuntansi::validate()
{
    const MasterValues now = values();
    const QString number = now.value(QStringLiteral("NomorPerkiraan")).toString();
    const QString name = now.value(QStringLiteral("NamaPerkiraan")).toString();
    // The edited account itself is left out by its key, so keeping the
    // number and the name (in any letter case) passes.
    SqlStatement st(Session::db(), QStringLiteral("Select IDPerkiraan From MasterPerkiraan "
                                                  "Where (NamaPerkiraan=:NamaPerkiraan or NomorPerkiraan=:NomorPerkiraan) "
                                                  "and IDPerkiraan<>:IDPerkiraan Limit 1"));
    st.bind({{QStringLiteral("NamaPerkiraan"), name},
             {QStringLiteral("NomorPerkiraan"), number},
             {QStringLiteral("IDPerkiraan"), m_key}});
    bool failed = false;
    // True only when another account shares the number or the name; failed tells a query error
    // apart from no match.
    if (firstRowOrShow(st, &failed)) {
        messages().error(QStringLiteral("Nomor / nama Perkiraan akuntansi sudah ada !!!"));
        return false;
    }
    // A query failure refuses the save without a further message here.
    if (failed)
        return false;
    // Checked last, so an empty number that another account also has reports a duplicate instead.
    if (number.isEmpty() || name.isEmpty()) {
        messages().error(QStringLiteral("Nomor / Nama Perkiraan tidak boleh kosong !!!"));
        return false;
    }
    return true;
}
