/*
 * Edits a province's name. load keeps the province's key beside the shown name. validate refuses
 * an empty name silently and refuses a name that another province's row already holds, counted in
 * the database without this key.
 */
#include "formeditmasterprovinsi.h"

#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"

#include <QFormLayout>
#include <QLineEdit>

TFormEditMasterProvinsi::TFormEditMasterProvinsi(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditMasterProvinsi"), QStringLiteral("  Edit Provinsi"),
                     QStringLiteral("Simpan Perubahan [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_name(new QLineEdit(this))
{
    m_name->setObjectName(QStringLiteral("EditProvinsi"));
    limitTyping(m_name, 30);
    form()->addRow(QStringLiteral("Provinsi"), m_name);
}

void TFormEditMasterProvinsi::load(const QVariant &idprovinsi, const QString &provinsi)
{
    // Kept for validate, which binds it as idprovinsi so that the count skips this province's own
    // row.
    m_key = idprovinsi;
    m_name->setText(provinsi);
    m_name->setFocus();
}

QString TFormEditMasterProvinsi::provinsi() const
{
    return m_name->text().trimmed();
}

bool TFormEditMasterProvinsi::validate()
{
    // An empty name fails with no message, and the dialog stays open.
    if (provinsi().isEmpty())
        return false;
    // Counted without the province itself, so that renaming it to another
    // province's name is refused and keeping its own name passes.
    SqlStatement check(Session::db(), QStringLiteral(
        " select count(*) from masterprovinsi where provinsi=:provinsi and idprovinsi<>:idprovinsi "));
    check.bind({{QStringLiteral("provinsi"), provinsi()}, {QStringLiteral("idprovinsi"), m_key}});
    if (!firstRowOrShow(check))
        return false;
    // Any other row with the name, for example a count of 1, refuses the save with the duplicate
    // message.
    if (check.query().value(0).toInt() > 0) {
        messages().error(QStringLiteral("Provinsi sudah ada !!!"));
        return false;
    }
    return true;
}
