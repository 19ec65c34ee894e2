/*
 * Builds the city master window: a list of cities joined to their provinces, filtered by one key
 * word matched against both the city name and the province name, with an entry row holding a city
 * name and a province chooser. prepareShow fills the province chooser before each showing and then
 * selects the province whose name is the key word. checkAndInsert checks both entries, turns the
 * chosen province name into its key with provinceKey and writes the new row. editRecord runs the
 * edit dialog and writes the changed name and province key back under the row's idkota.
 */
#include "formkota.h"

#include "formeditmasterkota.h"
#include "messages.h"
#include "numberedits.h"
#include "regionstore.h"
#include "runstatement.h"
#include "session.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition d(RegionStore::cities());
    d.objectName = QStringLiteral("TFormKota");
    d.caption = QStringLiteral("  Master Kota");
    // The same :katakunci parameter appears twice, so one key word matches either the city or the
    // province. The inner join leaves out any city whose idprovinsi has no row in masterprovinsi.
    d.listSql = QStringLiteral(
        " select idkota, kota, provinsi  from masterkota m, masterprovinsi mp  where m.idprovinsi=mp.idprovinsi  "
        "and (m.kota like :katakunci or mp.provinsi like :katakunci ) ");
    d.keywords << MasterListWindow::Keyword{QStringLiteral("EditKataKunci"), QStringLiteral("Kata Kunci"),
                                             {QStringLiteral("katakunci")}};
    d.columns << GridColumn::text(QStringLiteral("kota"), QStringLiteral("Kota"), 220)
              << GridColumn::text(QStringLiteral("provinsi"), QStringLiteral("Provinsi"), 220);
    d.name.unique.field = QStringLiteral("kota");
    d.addCaption = QStringLiteral("Tambah Kota [Enter]");
    d.clearKeywordOnShow = true;
    d.menu = false;
    d.keepRowAfterEdit = true;
    d.deleteKey = MasterListWindow::DeleteKey::CtrlDel;
    return d;
}

} // namespace

QVariant provinceKey(const QString &provinsi)
{
    // Matches the province by its full name, the same column the chooser is filled from in
    // prepareShow.
    SqlStatement find(Session::db(), QStringLiteral(" select idprovinsi from masterprovinsi where provinsi = :provinsi "));
    find.bind(QStringLiteral("provinsi"), provinsi);
    if (firstRowOrShow(find))
        return find.query().value(0);
    return QVariant();
}

TFormKota::TFormKota(QWidget *parent)
    : MasterListWindow(definition(), parent), m_name(new QLineEdit(this)), m_provinsi(new QComboBox(this)),
      m_edit(new TFormEditMasterKota(this))
{
    m_name->setObjectName(QStringLiteral("EditKota"));
    limitTyping(m_name, 30);
    m_provinsi->setObjectName(QStringLiteral("ComboProvinsi"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kota"), m_name);
    form->addRow(QStringLiteral("Provinsi"), m_provinsi);
    entryLayout()->addLayout(form);
}

void TFormKota::prepareShow()
{
    StatementChooser::fill(m_provinsi, QStringLiteral(" select provinsi from masterprovinsi order by provinsi"),
                            QStringLiteral("provinsi"), QStringLiteral("provinsi"));
    // Runs after the fill, so the chooser already holds the current provinces when the key word's
    // text is looked up.
    StatementChooser::selectText(m_provinsi, keyword(0)->text(), true);
}

void TFormKota::clearEntries()
{
    // Only the name is cleared; the chosen province stays for the next city of the same province.
    m_name->clear();
}

QWidget *TFormKota::firstEntry() const
{
    return m_name;
}

std::optional<MasterValues> TFormKota::checkAndInsert()
{
    // Checked first: with no province chosen, for example when there are no provinces at all, the
    // name is not looked at.
    if (m_provinsi->currentIndex() < 0) {
        messages().error(QStringLiteral("Provinsi Kosong"));
        return std::nullopt;
    }
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        messages().error(QStringLiteral("Kota Kosong"));
        return std::nullopt;
    }
    // The chooser holds names only, so the key is looked up again. A province deleted since the
    // fill ends here with the same message; a server error is shown first.
    const QVariant idprovinsi = provinceKey(m_provinsi->currentText());
    if (!idprovinsi.isValid()) {
        messages().error(QStringLiteral("Provinsi Kosong"));
        return std::nullopt;
    }
    const MasterValues values{{QStringLiteral("kota"), name}, {QStringLiteral("idprovinsi"), idprovinsi}};
    // When the write fails, nothing is returned, so the caller treats the add as not done.
    if (!writeNew(values))
        return std::nullopt;
    return values;
}

bool TFormKota::editRecord(const QSqlRecord &row)
{
    // The dialog gets only the two names; it supplies the province key itself through
    // idprovinsi().
    m_edit->load(row.value(QStringLiteral("kota")).toString(), row.value(QStringLiteral("provinsi")).toString());
    // Cancelling writes nothing and returns false.
    if (m_edit->exec() != QDialog::Accepted)
        return false;
    return writeEdited(row.value(QStringLiteral("idkota")),
                       {{QStringLiteral("kota"), m_edit->kota()}, {QStringLiteral("idprovinsi"), m_edit->idprovinsi()}});
}
