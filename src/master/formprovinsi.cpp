/*
 * Province master window. The list shows each province with a count of its cities from a subquery,
 * and the single entry adds a province by name after its own duplicate count check. Editing goes
 * through the edit dialog and writes the new name under the field nprovinsi. A pop-up entry opens
 * the shared city window on the current province, and this list is reopened afterwards so the
 * counts include cities added there.
 */
#include "formprovinsi.h"

#include "formeditmasterprovinsi.h"
#include "formkota.h"
#include "messages.h"
#include "numberedits.h"
#include "regionstore.h"
#include "runstatement.h"
#include "session.h"
#include "sharedwindow.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition d(RegionStore::provinces());
    d.objectName = QStringLiteral("TFormProvinsi");
    d.caption = QStringLiteral("  Master Provinsi");
    // JKOTA is counted when the list is opened, so it stays as it was until the list is opened
    // again.
    d.listSql = QStringLiteral(
        "select *, (select count(*) from masterkota where idprovinsi=m.idprovinsi) JKOTA from masterprovinsi m "
        "order by provinsi");
    d.columns << GridColumn::text(QStringLiteral("provinsi"), QStringLiteral("Provinsi"), 300)
              << GridColumn::number(QStringLiteral("JKOTA"), QStringLiteral("Jumlah Kota"), 100);
    d.name.unique.field = QStringLiteral("provinsi");
    d.addCaption = QStringLiteral("Tambah Provinsi [Enter]");
    d.menu = false;
    d.keepRowAfterEdit = true;
    d.deleteKey = MasterListWindow::DeleteKey::CtrlDel;
    // A double click on the list does not open the edit dialog.
    d.editOnDoubleClick = false;
    return d;
}

} // namespace

TFormProvinsi::TFormProvinsi(QWidget *parent)
    : MasterListWindow(definition(), parent), m_name(new QLineEdit(this)), m_edit(new TFormEditMasterProvinsi(this))
{
    m_name->setObjectName(QStringLiteral("EditProvinsi"));
    limitTyping(m_name, 30);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Provinsi"), m_name);
    entryLayout()->addLayout(form);
    addPopupEntry(QStringLiteral("MenuTambahKotaLangsung"), QStringLiteral("Tambah Kota Langsung"),
                  [this] { TambahKotaLangsung(); });
}

void TFormProvinsi::clearEntries()
{
    m_name->clear();
}

QWidget *TFormProvinsi::firstEntry() const
{
    return m_name;
}

std::optional<MasterValues> TFormProvinsi::checkAndInsert()
{
    const QString name = m_name->text().trimmed();
    // An empty name returns nothing, without a message.
    if (name.isEmpty())
        return std::nullopt;
    // Counts rows with the exact name before writing; for example, entering an existing province
    // counts 1 and is refused.
    SqlStatement check(Session::db(), QStringLiteral(" Select count(*) from masterprovinsi where provinsi=:provinsi"));
    check.bind(QStringLiteral("provinsi"), name);
    // A server error is shown and also stops the add.
    if (!firstRowOrShow(check))
        return std::nullopt;
    if (check.query().value(0).toInt() > 0) {
        messages().error(QStringLiteral("Nama Provinsi sudah ada!!!"));
        return std::nullopt;
    }
    const MasterValues values{{QStringLiteral("provinsi"), name}};
    if (!writeNew(values))
        return std::nullopt;
    return values;
}

bool TFormProvinsi::editRecord(const QSqlRecord &row)
{
    const QVariant key = row.value(QStringLiteral("idprovinsi"));
    m_edit->load(key, row.value(QStringLiteral("provinsi")).toString());
    if (m_edit->exec() != QDialog::Accepted)
        return false;
    // The key comes from the list row, not from the dialog, and the new name is written under
    // nprovinsi.
    return writeEdited(key, {{QStringLiteral("nprovinsi"), m_edit->provinsi()}});
}

void TFormProvinsi::TambahKotaLangsung()
{
    // An empty list has no current province to open the city window on.
    if (list()->isEmpty())
        return;
    // The city window is shared, and it is handed the current province name as its key word before
    // exec.
    auto &kota = sharedWindow<TFormKota>();
    kota.presetKeyword(list()->currentValue(QStringLiteral("provinsi")).toString());
    kota.exec();
    // Reopens this list so the JKOTA counts include cities added in the city window.
    refilter();
}
