#include "mastereditdialog.h"

#include "buttons.h"
#include "messages.h"
#include "runstatement.h"
#include "session.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

MasterEditDialog::MasterEditDialog(const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_form(new QFormLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan Perubahan [Enter]"), ButtonRole::Default);
    auto *cancel = makeButton(this, QStringLiteral("TombolBatal"), QStringLiteral("Batal [Esc]"));
    connect(save, &QPushButton::clicked, this, &MasterEditDialog::TombolSimpanClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = buttonRow({}, {save, cancel});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addLayout(buttons);
}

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
    return values();
}

void MasterEditDialog::TombolSimpanClick()
{
    if (validate())
        accept();
}

bool MasterEditDialog::validate()
{
    const MasterValues now = values();
    auto taken = [&](const UniqueCheck &check) {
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
    if (now.value(m_name.unique.field).toString().size() < m_name.minLength) {
        if (!m_name.shortEditMessage.isEmpty())
            messages().error(m_name.shortEditMessage);
        return false;
    }
    return true;
}

bool MasterEditDialog::takenByAnother(const QString &checkSql, const QString &value, const QString &remembered)
{
    if (value.compare(remembered, Qt::CaseInsensitive) == 0)
        return false;
    SqlStatement check(Session::db(), checkSql);
    check.bindAll(value);
    bool failed = false;
    return firstRowOrShow(check, &failed) || failed;
}
