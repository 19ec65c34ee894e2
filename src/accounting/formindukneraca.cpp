/*
 * Builds the balance-sheet group window by filling a MasterListWindow definition with the list,
 * insert, update, delete and search statements and their messages, then adding one name field for
 * new groups and an edit dialog for existing ones. The base window runs the list, the add, the
 * edit, the delete and the search from that definition. This class supplies the entry widget,
 * clears it and hands back its trimmed text under the key "IndukNeraca", the same name the
 * statements bind.
 */
#include "formindukneraca.h"

#include "formeditmasterindukneraca.h"
#include "numberedits.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The list, the search and the insert all use Flag '0', so every group added here shows up in the
// list and in the search.
MasterListWindow::Definition definition()
{
    MasterListWindow::Definition s;
    s.objectName = QStringLiteral("TFormIndukNeraca");
    s.caption = QStringLiteral("  Input Master Induk Neraca");
    s.listSql = QStringLiteral("Select IDIndukNeraca, IndukNeraca From IndukNeraca Where Flag='0' "
                               "Order By IndukNeraca asc");
    s.columns << GridColumn::text(QStringLiteral("IndukNeraca"), QStringLiteral("Nama IndukNeraca"), 360);
    s.keyField = QStringLiteral("IDIndukNeraca");
    // A name held by any group, the hidden ones too, is taken; an empty
    // name does nothing, on add and edit alike.
    s.name.unique = {QStringLiteral("IndukNeraca"),
                     QStringLiteral("Select IDIndukNeraca From IndukNeraca Where IndukNeraca=trim(:IndukNeraca)"),
                     QStringLiteral("Nama Induk Neraca sudah ada!!!"), QStringLiteral("Nama Induk Neraca sudah ada !!!")};
    s.name.minLength = 1;
    // The first value is 0, not a bound key, so the key column is left for the database to fill.
    // The literal '0' matches the Flag filter of the list.
    s.insertSql = QStringLiteral("Insert Into IndukNeraca Values(0, :IndukNeraca, '0')");
    s.updateSql = QStringLiteral("Update IndukNeraca Set IndukNeraca=:IndukNeraca Where IDIndukNeraca=:IDIndukNeraca");
    s.addCaption = QStringLiteral("Tambah Induk Neraca  [Enter]");
    s.deleteSql = QStringLiteral("Delete From IndukNeraca Where IDIndukNeraca=:IDIndukNeraca");
    // The search keeps the Flag='0' filter of the list. A match on the name alone is not enough
    // for a hidden group to appear.
    s.search.refreshSql = QStringLiteral("Select IDIndukNeraca, IndukNeraca From IndukNeraca "
                                         "Where Flag='0' and IndukNeraca like :KataKunci Order By IndukNeraca asc");
    s.search.column = GridColumn::text(QStringLiteral("IndukNeraca"), QStringLiteral("Nama IndukNeraca"));
    s.search.mode = QStringLiteral("IndukNeraca");
    s.search.keyField = s.keyField;
    s.search.deleteSql = s.deleteSql;
    return s;
}

} // namespace

TFormIndukNeraca::TFormIndukNeraca(QWidget *parent)
    : MasterListWindow(definition(), parent), m_name(new QLineEdit(this)), m_edit(new TFormEditMasterIndukNeraca(this))
{
    // The base window is fully built from definition() before m_name and m_edit are created, so
    // entryLayout() and listLayout() already exist by this point.
    resize(480, 480);
    m_name->setObjectName(QStringLiteral("EditIndukNeraca"));
    limitTyping(m_name, 50);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Induk Neraca"), m_name);
    entryLayout()->addLayout(form);
    for (const QString &hint : {QStringLiteral("Double Click pada daftar untuk edit data"),
                                QStringLiteral("Tekan DEL pada daftar untuk menghapus")})
        listLayout()->addWidget(new QLabel(hint, this));
    // The group window has no menu of its own: new groups are always
    // positioned on.
    if (auto *menu = findChild<QMenuBar *>())
        menu->hide();
    // findChild returns null when the base has no button by that object name, and the rename is
    // then skipped.
    if (auto *close = findChild<QPushButton *>(QStringLiteral("TombolTutup")))
        close->setText(QStringLiteral("Tutup"));
    // The edit dialog is handed over only after the entry form is laid out.
    setEditDialog(m_edit);
}

void TFormIndukNeraca::clearEntries()
{
    m_name->clear();
}

MasterValues TFormIndukNeraca::entryValues() const
{
    // Trimmed so that the stored name matches the unique check, which also trims :IndukNeraca. For
    // example, "  Kas Kecil " is checked and saved as "Kas Kecil".
    return {{QStringLiteral("IndukNeraca"), m_name->text().trimmed()}};
}
