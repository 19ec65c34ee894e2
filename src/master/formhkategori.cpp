/*
 * Manages category groups. The group list sits beside entries for the shown group and a two-column
 * member table of category key and name. Selecting a group row fills the entries and loads its
 * members from dkategori. Add appends the chosen category, and Del removes the current member
 * line. Saving checks the members, name and figures, then writes the group through CategoryStore.
 * It asks first whether to replace the group whose key is shown. Deleting a group asks first and
 * reopens the list even when the delete fails.
 */
#include "formhkategori.h"

#include "buttons.h"
#include "categorystore.h"
#include "datagrid.h"
#include "figureinput.h"
#include "keyfilters.h"
#include "messages.h"
#include "numberedits.h"
#include "numbertext.h"
#include "runstatement.h"
#include "session.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Prefix of the save-failed message; the store's error text is appended to it.
const QString kSaveFailed = QStringLiteral("Gagal disimpan, terdapat kesalahan!!! ");

// The list is unfiltered and has no key-word search. Entries are not cleared on show by the window
// itself, because showEvent clears them after the list opens.
MasterListWindow::Definition definition()
{
    MasterListWindow::Definition d;
    d.objectName = QStringLiteral("TFormHKategori");
    d.caption = QStringLiteral("  H - Kategori");
    d.listSql = QStringLiteral("select * from hkategori;");
    d.columns << GridColumn::text(QStringLiteral("hkategori"), QStringLiteral("HKategori"), 200)
              << GridColumn::money(QStringLiteral("diskonakhir"), QStringLiteral("Diskon"), 80)
              << GridColumn::money(QStringLiteral("limitdiskon"), QStringLiteral("Limit"), 110);
    d.keyField = QStringLiteral("idhkategori");
    d.addObjectName = QStringLiteral("TombolSimpan");
    d.addCaption = QStringLiteral("Tambah Hkategori");
    d.addIsDefault = false;
    d.clearButton = true;
    d.menu = false;
    d.popupMenu = false;
    d.listKeys = false;
    d.clearEntriesOnShow = false;
    d.entriesBesideList = true;
    d.entriesStretch = 1;
    d.size = QSize(820, 520);
    return d;
}

} // namespace

TFormHKategori::TFormHKategori(QWidget *parent)
    : MasterListWindow(definition(), parent), m_id(new QLineEdit(this)), m_name(new QLineEdit(this)),
      m_discount(new QLineEdit(this)), m_limit(new QLineEdit(this)), m_category(new QComboBox(this)),
      m_members(new QTableWidget(0, 2, this))
{
    m_id->setObjectName(QStringLiteral("EditIDHKategori"));
    // Read-only because only showGroup fills it. A non-empty key is what lets a save offer to
    // replace that group.
    m_id->setReadOnly(true);
    m_name->setObjectName(QStringLiteral("EditHKategori"));
    limitTyping(m_name, 30);
    m_discount->setObjectName(QStringLiteral("EditDiskon"));
    m_limit->setObjectName(QStringLiteral("EditLimit"));
    limitTyping(m_discount, 12);
    limitTyping(m_limit, 24);
    NumberEdits::attachMoney(m_discount, NumberEdits::Keys::Unsigned);
    NumberEdits::attachMoney(m_limit, NumberEdits::Keys::Unsigned);
    m_category->setObjectName(QStringLiteral("ComboKategori"));
    m_members->setObjectName(QStringLiteral("DaftarKategori"));
    m_members->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Kategori")});
    // The member table is display-only. Members change only through Add and Del, so column 0
    // always holds a key taken from masterkategori.
    m_members->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_members->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_members->setSelectionMode(QAbstractItemView::SingleSelection);
    m_members->verticalHeader()->hide();
    m_members->horizontalHeader()->setStretchLastSection(true);
    m_members->setColumnWidth(0, 60);
    // Del on the member list removes its current line.
    onDeleteKey(m_members, [this] { removeMember(); });

    auto *add = makeButton(this, QStringLiteral("TombolAdd"), QStringLiteral("Add"));
    connect(add, &QPushButton::clicked, this, &TFormHKategori::TombolAddClick);
    // Moving in the group list refills the entries and members for the new current row.
    connect(list(), &DataGrid::currentRowChanged, this, &TFormHKategori::showGroup);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("ID"), m_id);
    form->addRow(QStringLiteral("HKategori"), m_name);
    form->addRow(QStringLiteral("Diskon %"), m_discount);
    form->addRow(QStringLiteral("Limit"), m_limit);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(m_category, 1);
    chooser->addWidget(add);
    form->addRow(QStringLiteral("Kategori"), chooser);
    entryLayout()->addLayout(form);
    entryLayout()->addWidget(m_members, 1);
}

void TFormHKategori::showEvent(QShowEvent *event)
{
    // The base event runs first, so the list is open before the form is cleared.
    MasterListWindow::showEvent(event);
    clearForm();
}

QWidget *TFormHKategori::firstEntry() const
{
    return m_name;
}

void TFormHKategori::clearEntries()
{
    // The category chooser is refilled on every clear, so categories added elsewhere show up.
    // Discount and limit restart at "0", not empty.
    StatementChooser::fill(m_category, QStringLiteral(" select * from masterkategori order by kategori "),
                           QStringLiteral("Kategori"), QStringLiteral("IDKategori"));
    m_discount->setText(QStringLiteral("0"));
    m_limit->setText(QStringLiteral("0"));
    m_name->clear();
    m_id->clear();
    m_members->setRowCount(0);
}

void TFormHKategori::showGroup(int row)
{
    // Skipped for no current row (-1) and for an empty list, so the entries keep their text.
    if (row < 0 || list()->isEmpty())
        return;
    const QSqlRecord group = list()->record(row);
    const QVariant id = group.value(QStringLiteral("idhkategori"));
    m_id->setText(id.toString());
    m_name->setText(group.value(QStringLiteral("hkategori")).toString());
    m_discount->setText(NumberText::moneyTextFromDb(group.value(QStringLiteral("diskonakhir"))));
    m_limit->setText(NumberText::moneyTextFromDb(group.value(QStringLiteral("limitdiskon"))));
    // The members are cleared before the query, so a failed query leaves an empty member table,
    // not the previous group's members.
    m_members->setRowCount(0);
    SqlStatement st(Session::db(), QStringLiteral(" select d.idkategori, kategori  from masterkategori m, dkategori d "
                                                  "where m.idkategori = d.idkategori and d.idhkategori = :idh "));
    st.bind(QStringLiteral("idh"), id);
    if (!runOrShow(st))
        return;
    while (st.query().next())
        addMember(st.value(QStringLiteral("idkategori")), st.value(QStringLiteral("kategori")).toString());
}

void TFormHKategori::addMember(const QVariant &idKategori, const QString &kategori)
{
    const int row = m_members->rowCount();
    m_members->insertRow(row);
    m_members->setItem(row, 0, new QTableWidgetItem(idKategori.toString()));
    m_members->setItem(row, 1, new QTableWidgetItem(kategori));
}

// Resolves the chosen name to its key, refuses a key already listed, then appends the name with
// its key.
void TFormHKategori::TombolAddClick()
{
    if (m_category->currentIndex() < 0) {
        messages().error(QStringLiteral("Kategori Masih Kosong"));
        return;
    }
    SqlStatement st(Session::db(), QStringLiteral(" select idkategori from masterkategori where kategori = :id "));
    st.bind(QStringLiteral("id"), m_category->currentText());
    bool failed = false;
    // The failed flag separates a query error from an empty result. The missing-category message
    // is shown only when the query ran and no category has that name.
    if (!firstRowOrShow(st, &failed)) {
        if (!failed)
            messages().error(QStringLiteral("Kategori Masih Kosong"));
        return;
    }
    const QString key = st.query().value(0).toString();
    // A category counts once in a group.
    for (int row = 0; row < m_members->rowCount(); ++row) {
        // Keys are compared as text. If "7" is already in column 0, choosing category 7 again is
        // refused.
        if (m_members->item(row, 0)->text() == key) {
            messages().error(QStringLiteral("Kategori sudah ada di daftar!!!"));
            return;
        }
    }
    addMember(key, m_category->currentText());
}

void TFormHKategori::removeMember()
{
    // currentRow is -1 when no line is current, and then nothing is removed.
    const int row = m_members->currentRow();
    if (row >= 0)
        m_members->removeRow(row);
}

// The checks run in this order: at least one member, a non-blank name, then both figures readable.
// The first one that fails stops the save.
std::optional<MasterValues> TFormHKategori::checkAndInsert()
{
    if (m_members->rowCount() == 0) {
        messages().error(QStringLiteral("Jumlah Kategori detail nol"));
        return std::nullopt;
    }
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        messages().error(QStringLiteral("HKategori Kosong"));
        return std::nullopt;
    }
    if (!FigureInput::readOrShow(m_discount->text()) || !FigureInput::readOrShow(m_limit->text()))
        return std::nullopt;
    QVariant replaced;
    // Replacement needs both a shown key and the user's consent. If the user declines, or nothing
    // is shown, the save gets an invalid key and stores a new group under the name.
    if (!m_id->text().isEmpty()
        && messages().askOkCancel(QStringLiteral("HKategori dengan nama ") + name
                                  + QStringLiteral(" sudah terdapat, mengupdate date? ")))
        replaced = m_id->text();
    QString error;
    const QVariant key = saveGroup(replaced, &error);
    // On failure the list is reopened as well, so it shows what the store actually holds after the
    // failed transaction.
    if (!key.isValid()) {
        messages().error(kSaveFailed + error);
        reopenList();
        return std::nullopt;
    }
    // Only the key is returned; with afterAdd empty, the saved group's entries stay on screen.
    return MasterValues{{QStringLiteral("idhkategori"), key}};
}

QVariant TFormHKategori::saveGroup(const QVariant &replaced, QString *error)
{
    CategoryStore::Group group;
    group.name = m_name->text().trimmed();
    // Dereferenced without a check, because checkAndInsert has already confirmed with readOrShow
    // that both texts can be read.
    group.diskonAkhir = *FigureInput::read(m_discount->text());
    group.limitDiskon = *FigureInput::read(m_limit->text());
    // Members are sent as the key texts in column 0, in table order.
    for (int row = 0; row < m_members->rowCount(); ++row)
        group.members << m_members->item(row, 0)->text();
    const CategoryStore::GroupSaved saved = CategoryStore::saveGroup(Session::db(), group, replaced);
    if (!saved.ok) {
        *error = saved.error;
        return {};
    }
    return saved.key;
}

void TFormHKategori::deleteGroup()
{
    if (list()->isEmpty())
        return;
    // Works on the current record, asks with the group's name, and returns without deleting if the
    // user cancels.
    const QSqlRecord group = list()->currentRecord();
    if (!messages().askOkCancel(QStringLiteral("Menghapus data Hkategori dengan nama ")
                                + group.value(QStringLiteral("hkategori")).toString() + QStringLiteral(" ?")))
        return;
    const MasterStore::Result deleted =
        CategoryStore::removeGroup(Session::db(), group.value(QStringLiteral("idhkategori")));
    if (!deleted.ok)
        messages().error(QStringLiteral("Gagal dihapus, terdapat kesalahan!!! ") + deleted.error);
    // Reopened whether or not the delete succeeded, so the list matches the database.
    reopenList();
}
