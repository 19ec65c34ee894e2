/*
 * Branch master window built on MasterListWindow. definition() sets up the keyword-filtered list
 * query, three columns, a Simpan add button, no menus and the window size. The constructor adds
 * entry fields for name, address and last close, and copies the current row into them whenever the
 * list's row changes. checkAndInsert looks a branch up by its exact name. It updates a found
 * branch after an Ok/Cancel question, or writes a new one otherwise. deleteCurrent removes the
 * list's current row by its idcabang.
 */
#include "formcabang.h"

#include "branchstore.h"
#include "datagrid.h"
#include "mastervalues.h"
#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition d(BranchStore::branches());
    d.objectName = QStringLiteral("TFormCabang");
    d.caption = QStringLiteral("  Master Cabang");
    d.listSql = QStringLiteral("Select * from mastercabang where namacabang like :katakunci");
    d.keywords << MasterListWindow::Keyword{QStringLiteral("EditKataKunci"), QStringLiteral("Kata Kunci"),
                                            {QStringLiteral("katakunci")}};
    d.columns << GridColumn::text(QStringLiteral("IDCABANG"), QStringLiteral("ID Auto"), 60)
              << GridColumn::text(QStringLiteral("namacabang"), QStringLiteral("Nama Cabang"), 220)
              << GridColumn::text(QStringLiteral("ALAMAT"), QStringLiteral("ALAMAT"), 220);
    d.addObjectName = QStringLiteral("TombolSimpan");
    d.addCaption = QStringLiteral("Simpan");
    d.menu = false;
    d.popupMenu = false;
    d.listKeys = false;
    d.clearEntriesOnShow = false;
    d.size = QSize(560, 480);
    return d;
}

} // namespace

TFormCabang::TFormCabang(QWidget *parent)
    : MasterListWindow(definition(), parent), m_cabang(new QLineEdit(this)), m_alamat(new QLineEdit(this)),
      m_lastClose(new QLineEdit(this))
{
    m_cabang->setObjectName(QStringLiteral("EditCabang"));
    limitTyping(m_cabang, 30);
    m_alamat->setObjectName(QStringLiteral("EditAlamat"));
    limitTyping(m_alamat, 30);
    m_lastClose->setObjectName(QStringLiteral("EditLastClose"));
    limitTyping(m_lastClose, 5);
    // Last Close holds at most five characters and starts at 00001 until a row is chosen.
    m_lastClose->setText(QStringLiteral("00001"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Cabang"), m_cabang);
    form->addRow(QStringLiteral("Alamat"), m_alamat);
    form->addRow(QStringLiteral("Last Close"), m_lastClose);
    entryLayout()->addLayout(form);
    connect(list(), &DataGrid::currentRowChanged, this, &TFormCabang::copyRowToFields);
}

void TFormCabang::copyRowToFields()
{
    // On an empty list the entries are left as they are.
    if (list()->isEmpty())
        return;
    m_cabang->setText(list()->currentValue(QStringLiteral("namacabang")).toString());
    m_alamat->setText(list()->currentValue(QStringLiteral("alamat")).toString());
    m_lastClose->setText(list()->currentValue(QStringLiteral("lastclose")).toString());
}

std::optional<MasterValues> TFormCabang::checkAndInsert()
{
    const QString name = m_cabang->text();
    SqlStatement find(Session::db(), QStringLiteral(" select * from mastercabang where namacabang=:namacabang "));
    find.bind(QStringLiteral("namacabang"), name);
    // A failed lookup is reported by runOrShow and saves nothing.
    if (!runOrShow(find))
        return std::nullopt;
    MasterValues values{{QStringLiteral("namacabang"), name},
                        {QStringLiteral("alamat"), m_alamat->text()},
                        {QStringLiteral("lastclose"), m_lastClose->text()}};
    // When the name is found, the update uses only the first row returned as its key. Nothing else
    // about duplicate names is checked here.
    if (find.query().first()) {
        if (!messages().askOkCancel(QStringLiteral("Menyimpan perubahan pada Cabang ") + name + QStringLiteral(" ?")))
            return std::nullopt;
        // The branch just found by its name.
        const MasterTable branches = BranchStore::branches();
        // The key comes from the row matched by name, not from the list's current row. The update
        // therefore hits the branch with the typed name even when another row is selected.
        values.insert(branches.keyField, find.value(QStringLiteral("idcabang")));
        if (!writtenOrShow(MasterStore::run(Session::db(), branches.updateSql, values)))
            return std::nullopt;
    } else if (!writeNew(values)) {
        // std::nullopt means nothing was saved, either because the question was cancelled or
        // because the write failed.
        return std::nullopt;
    }
    return MasterValues(); // the list is reopened and stays where it is
}

void TFormCabang::deleteCurrent()
{
    if (list()->isEmpty())
        return;
    // The question names the row that is deleted: the current one of the list.
    const QString name = list()->currentValue(QStringLiteral("namacabang")).toString();
    if (!messages().askOkCancel(QStringLiteral("Menghapus data cabang dengan nama ") + name + QStringLiteral(" ?")))
        return;
    if (!writtenOrShow(MasterStore::remove(Session::db(), BranchStore::branches(),
                                           list()->currentValue(QStringLiteral("idcabang")))))
        return;
    // The list is reopened only after a successful delete.
    reopenList();
}

