/*
 * Defines the positions master list: its list, uniqueness, insert, update, delete and search
 * statements and its columns go to MasterListWindow as one Definition, and the window adds the
 * entry fields for a new position and its edit dialog. The ten rights are stored as one Wewenang
 * string, one character per right, and shown as ten columns that hold * where that character is
 * '1'.
 */
#include "formjabatan.h"

#include "formeditmasterjabatan.h"
#include "numberedits.h"
#include "rightsboxes.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

QString listSql()
{
    QString rights;
    // SUBSTRING counts from 1, so the alias Wewenang0 reads the first character and Wewenang9 the
    // tenth.
    for (int i = 0; i < 10; ++i)
        rights += QStringLiteral(", IF(SUBSTRING(Wewenang,%1,1)='1','*','') AS Wewenang%2").arg(i + 1).arg(i);
    return QStringLiteral("Select *%1 From MasterJabatan Where Flag='0' Order By Jabatan asc").arg(rights);
}

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition s;
    s.objectName = QStringLiteral("TFormJabatan");
    s.caption = QStringLiteral("  Master Jabatan");
    s.listSql = listSql();
    s.columns << GridColumn::text(QStringLiteral("Jabatan"), QStringLiteral("Nama Jabatan"), 220);
    for (int i = 0; i < 10; ++i) {
        // The header shows 1 to 10 while the field names run 0 to 9, matching listSql's aliases.
        GridColumn right = GridColumn::text(QStringLiteral("Wewenang%1").arg(i), QString::number(i + 1), 32);
        right.alignment = Qt::AlignCenter;
        s.columns << right;
    }
    s.keyField = QStringLiteral("IDJabatan");
    // Duplicates are looked up against the trimmed :Jabatan.
    s.name.unique = {QStringLiteral("Jabatan"),
                     QStringLiteral("Select IDJabatan From MasterJabatan Where Jabatan=trim(:Jabatan)"),
                     QStringLiteral("Nama Jabatan sudah ada!!!"), QStringLiteral("Jabatan sudah ada !!!")};
    // Values go by the table's column order, the first given as 0, so entryValues must supply
    // Jabatan, Wewenang and Flag.
    s.insertSql = QStringLiteral("Insert Into MasterJabatan Values(0,:Jabatan,:Wewenang,:Flag)");
    s.updateSql = QStringLiteral(
        "Update MasterJabatan Set Jabatan=:Jabatan, Wewenang=:Wewenang, Flag='0' Where IDJabatan=:IDJabatan");
    s.addCaption = QStringLiteral("Tambah Jabatan  [Enter]");
    s.deleteSql = QStringLiteral("Delete From MasterJabatan Where IDJabatan=:IDJabatan");
    s.search.refreshSql = QStringLiteral(
        "Select IDJabatan,Jabatan From MasterJabatan Where Jabatan like :KataKunci Order By Jabatan asc");
    s.search.column = GridColumn::text(QStringLiteral("Jabatan"), QStringLiteral("Nama Jabatan"));
    s.search.mode = QStringLiteral("Jabatan");
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

} // namespace

TFormJabatan::TFormJabatan(QWidget *parent)
    : MasterListWindow(definition(), parent), m_name(new QLineEdit(this)), m_rights(new RightsBoxes(this)),
      m_edit(new TFormEditMasterJabatan(this))
{
    m_name->setObjectName(QStringLiteral("EditJabatan"));
    limitTyping(m_name, 30);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nama Jabatan"), m_name);
    form->addRow(QStringLiteral("Wewenang"), m_rights);
    entryLayout()->addLayout(form);
    setEditDialog(m_edit);
}

void TFormJabatan::clearEntries()
{
    m_name->clear();
    m_rights->clear();
}

MasterValues TFormJabatan::entryValues() const
{
    // Flag '0' keeps the new row in the list, which selects only rows with Flag='0'.
    return {{QStringLiteral("Jabatan"), m_name->text().trimmed()},
            {QStringLiteral("Wewenang"), m_rights->wewenang()},
            {QStringLiteral("Flag"), QStringLiteral("0")}};
}
