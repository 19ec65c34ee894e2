/*
 * Unit master window in two panels. On the left is the unit list with a name entry and the add
 * button. On the right are the unit relations (large unit, small unit and the amount), with two
 * unit choosers, an amount entry and a relation grid of their own. Units are added and edited
 * through MasterListWindow. Relations are added, edited and deleted here, written through
 * MasterStore on UnitStore::relations(), and the relation grid is reopened after each change.
 * listOpened refreshes the relation grid and both choosers, and an event filter lets the arrow and
 * page keys in each entry move that panel's list.
 */
#include "formsatuan.h"

#include "buttons.h"
#include "datagrid.h"
#include "formeditmastersatuan.h"
#include "formeditrelasisatuan.h"
#include "keyfilters.h"
#include "listactions.h"
#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sqlstatement.h"
#include "statementchooser.h"
#include "unitrelationcheck.h"
#include "unitstore.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One query feeds the unit list and both relation choosers, so all three list the same units in
// the same order.
const QString kUnitsSql = QStringLiteral("Select IDSatuan,Satuan From MasterSatuan Order By Satuan asc");
// For example, PgDn in the name entry moves the unit list down by 20 rows.
constexpr int kPanelPage = 20; // PgUp and PgDn in an entry of a panel

// The panels' controls stay direct children of the window, so that a search
// by name finds them before the same names in the edit dialogs.
QLabel *panelTitle(QWidget *parent, const QString &text)
{
    auto *title = new QLabel(text, parent);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

MasterListWindow::Definition definition()
{
    MasterListWindow::Definition d(UnitStore::units());
    d.objectName = QStringLiteral("TFormSatuan");
    d.caption = QStringLiteral("  Master Satuan");
    d.listSql = kUnitsSql;
    d.listObjectName = QStringLiteral("DaftarSatuan");
    d.columns << GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Nama Satuan"), 220);
    // An empty name is refused silently.
    d.name.unique = {QStringLiteral("Satuan"),
                     QStringLiteral("Select IDSatuan From MasterSatuan Where Satuan=trim(:Satuan)"),
                     QStringLiteral("Nama satuan sudah ada!!!"), QString()};
    d.addObjectName = QStringLiteral("TombolTambahSatuan");
    d.addCaption = QStringLiteral("Tambah Satuan  [Enter]");
    // The add button is not the window's default; Enter in the name entry reaches the add through
    // its returnPressed connection instead.
    d.addIsDefault = false;
    d.closeCaption = QStringLiteral("Tutup Form [Esc]");
    d.menu = false;
    // The entries move the lists instead (PgUp and PgDn by a panel page).
    d.listKeys = false;
    d.entriesBesideList = true;
    // The list takes 2 parts of the width and the entries take 3.
    d.listStretch = 2;
    d.entriesStretch = 3;
    d.size = QSize(820, 520);
    return d;
}

} // namespace

TFormSatuan::TFormSatuan(QWidget *parent)
    : MasterListWindow(definition(), parent), m_name(new QLineEdit(this)), m_besar(new QComboBox(this)),
      m_kecil(new QComboBox(this)), m_isi(new QLineEdit(this)), m_relations(new DataGrid(this)),
      m_unitDialog(new TFormEditMasterSatuan(this)), m_relationDialog(new TFormEditRelasiSatuan(this))
{
    buildUnitPanel();
    entryLayout()->addSpacing(12);
    entryLayout()->addLayout(buildRelationPanel(), 1);
}

void TFormSatuan::buildUnitPanel()
{
    m_name->setObjectName(QStringLiteral("EditSatuan"));
    limitTyping(m_name, 20);
    // Filtered so that the arrow and page keys in the name entry move the unit list (see
    // eventFilter).
    m_name->installEventFilter(this);
    connect(m_name, &QLineEdit::returnPressed, this, &TFormSatuan::TombolTambahSatuanClick);
    // Filtered so that printable keys typed on the list go on into the name entry.
    list()->installEventFilter(this);

    auto *entry = new QHBoxLayout;
    entry->addWidget(m_name, 1);
    // The base's add button is moved next to the name entry.
    entry->addWidget(takeAddButton());
    // The title and the entry row go above the unit list, at positions 0 and 1.
    listLayout()->insertWidget(0, panelTitle(this, QStringLiteral("Satuan")));
    listLayout()->insertLayout(1, entry);
}

QLayout *TFormSatuan::buildRelationPanel()
{
    m_besar->setObjectName(QStringLiteral("ComboSatuanBesar"));
    m_kecil->setObjectName(QStringLiteral("ComboSatuanKecil"));
    m_isi->setObjectName(QStringLiteral("EditIsi"));
    attachRelationNumber(m_isi);
    // Also reset to 0 after each relation is added.
    m_isi->setText(QStringLiteral("0"));
    // Filtered so that the arrow and page keys in the amount entry move the relation grid.
    m_isi->installEventFilter(this);
    auto *add = makeButton(this, QStringLiteral("TombolTambahRelasi"), QStringLiteral("Tambah Relasi Satuan  [Enter]"));
    connect(add, &QPushButton::clicked, this, &TFormSatuan::TombolTambahRelasiClick);
    connect(m_isi, &QLineEdit::returnPressed, this, &TFormSatuan::TombolTambahRelasiClick);

    m_relations->setObjectName(QStringLiteral("DaftarRelasi"));
    m_relations->setColumns({GridColumn::text(QStringLiteral("SatuanBesar"), QStringLiteral("Satuan Besar"), 150),
                             GridColumn::number(QStringLiteral("Konversi"), QStringLiteral("Isi"), 80),
                             GridColumn::text(QStringLiteral("SatuanKecil"), QStringLiteral("Satuan Kecil"), 150)});
    // The relation grid has its own pop-up menu and Delete key, separate from the unit list's.
    ListActions::addEditDeleteMenu(this, m_relations, [this] { editRelation(); }, [this] { deleteRelation(); });
    onDeleteKey(m_relations, [this] { deleteRelation(); });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Satuan Besar"), m_besar);
    form->addRow(QStringLiteral("Satuan Kecil"), m_kecil);
    form->addRow(QStringLiteral("Isi Satuan Besar"), m_isi);
    auto *layout = new QVBoxLayout;
    layout->addWidget(panelTitle(this, QStringLiteral("Relasi Satuan")));
    layout->addLayout(form);
    layout->addLayout(buttonRow({}, {add}));
    layout->addWidget(m_relations, 1);
    return layout;
}

void TFormSatuan::clearEntries()
{
    m_name->clear();
}

MasterValues TFormSatuan::entryValues() const
{
    // The name is trimmed before the base's checks and write; for example, " Box " is stored as
    // "Box".
    return {{QStringLiteral("Satuan"), m_name->text().trimmed()}};
}

void TFormSatuan::listOpened()
{
    // The row index is remembered so that after the reopen the grid stays at the same position.
    const int row = m_relations->currentRow();
    openRelations();
    m_relations->setCurrentRow(row);
    StatementChooser::fill(m_besar, kUnitsSql, QStringLiteral("Satuan"), QStringLiteral("IDSatuan"));
    StatementChooser::fill(m_kecil, kUnitsSql, QStringLiteral("Satuan"), QStringLiteral("IDSatuan"));
    // The first unit is chosen in each chooser, or none when there are no units.
    m_besar->setCurrentIndex(m_besar->count() > 0 ? 0 : -1);
    m_kecil->setCurrentIndex(m_kecil->count() > 0 ? 0 : -1);
}

bool TFormSatuan::openRelations()
{
    SqlStatement relations(Session::db(), QStringLiteral(
        "select r.IDRelasiSatuan,r.IDSatuanBesar,s1.Satuan as SatuanBesar,r.IDSatuanKecil,s2.Satuan as SatuanKecil,"
        "r.Konversi from RelasiSatuan r,MasterSatuan s1, MasterSatuan s2 where r.IDSatuanBesar=s1.IDSatuan and "
        "r.IDSatuanKecil=s2.IDSatuan order by s1.Satuan asc, s2.Satuan"));
    // A failed open shows the server's error and returns false.
    return openOrShow(m_relations, relations);
}

bool TFormSatuan::editRecord(const QSqlRecord &row)
{
    m_unitDialog->load(row.value(QStringLiteral("Satuan")).toString());
    // An empty name from the dialog is treated like a cancel, and nothing is written.
    if (m_unitDialog->exec() != QDialog::Accepted || m_unitDialog->satuan().isEmpty())
        return false;
    return writeEdited(row.value(QStringLiteral("IDSatuan")), {{QStringLiteral("Satuan"), m_unitDialog->satuan()}});
}

void TFormSatuan::TombolTambahRelasiClick()
{
    const QVariant besar = StatementChooser::key(m_besar);
    const QVariant kecil = StatementChooser::key(m_kecil);
    // An empty chooser gives an invalid key; focus goes back to the large unit, with no message.
    if (!besar.isValid() || !kecil.isValid()) {
        m_besar->setFocus();
        return;
    }
    const Decimal isi = relationNumber(m_isi);
    // The database check decides whether the relation is accepted. A refusal shows its message and
    // moves focus to the amount for Outcome::Zero, or to the large unit otherwise.
    const UnitRelationCheck check = UnitRelationCheck::run(Session::db(), besar, kecil, isi);
    if (!check.accepted()) {
        messages().error(check.message);
        if (check.outcome == UnitRelationCheck::Outcome::Exists)
            m_relations->setCurrentRow(m_relations->findRow(QStringLiteral("IDRelasiSatuan"), check.existingKey));
        if (check.outcome == UnitRelationCheck::Outcome::Zero)
            m_isi->setFocus();
        else
            m_besar->setFocus();
        return;
    }
    // A failed insert shows its error and keeps the entries as they are.
    if (!writtenOrShow(MasterStore::insert(Session::db(), UnitStore::relations(),
                                           {{QStringLiteral("IDSatuanBesar"), besar},
                                            {QStringLiteral("IDSatuanKecil"), kecil},
                                            {QStringLiteral("Konversi"), isi.toDb()}})))
        return;
    // The new row's key is not known here, so the row is found again by matching both unit names,
    // ignoring case; the first match becomes current.
    openRelations();
    const QString besarName = m_besar->currentText();
    const QString kecilName = m_kecil->currentText();
    const int rows = m_relations->rowCountAll();
    for (int row = 0; row < rows; ++row) {
        const QSqlRecord r = m_relations->record(row);
        if (r.value(QStringLiteral("SatuanBesar")).toString().compare(besarName, Qt::CaseInsensitive) == 0
            && r.value(QStringLiteral("SatuanKecil")).toString().compare(kecilName, Qt::CaseInsensitive) == 0) {
            m_relations->setCurrentRow(row);
            break;
        }
    }
    // The amount goes back to 0 and focus to the large unit for the next relation; both choosers
    // keep their units.
    m_isi->setText(QStringLiteral("0"));
    m_besar->setFocus();
}

void TFormSatuan::editRelation()
{
    if (m_relations->isEmpty())
        return;
    const QSqlRecord row = m_relations->currentRecord();
    const QVariant key = row.value(QStringLiteral("IDRelasiSatuan"));
    // The dialog gets the current row's key, both unit keys and the amount.
    m_relationDialog->load(key, row.value(QStringLiteral("IDSatuanBesar")), row.value(QStringLiteral("IDSatuanKecil")),
                           row.value(QStringLiteral("Konversi")));
    if (m_relationDialog->exec() != QDialog::Accepted)
        return;
    if (!writtenOrShow(MasterStore::update(Session::db(), UnitStore::relations(), key,
                                           {{QStringLiteral("IDSatuanBesar"), m_relationDialog->idSatuanBesar()},
                                            {QStringLiteral("IDSatuanKecil"), m_relationDialog->idSatuanKecil()},
                                            {QStringLiteral("Konversi"), m_relationDialog->konversi().toDb()}})))
        return;
    openRelations();
    // The edited row is found again by its key, because the order by unit names may have moved it.
    m_relations->setCurrentRow(m_relations->findRow(QStringLiteral("IDRelasiSatuan"), key));
}

void TFormSatuan::deleteRelation()
{
    if (m_relations->isEmpty())
        return;
    if (!messages().askYesNo(QStringLiteral("Apakah yakin relasi akan dihapus?")))
        return;
    // The index is kept so that after the reopen the grid stays near the deleted row.
    const int row = m_relations->currentRow();
    if (!writtenOrShow(MasterStore::remove(Session::db(), UnitStore::relations(),
                                           m_relations->currentValue(QStringLiteral("IDRelasiSatuan")))))
        return;
    openRelations();
    m_relations->setCurrentRow(row);
}

bool TFormSatuan::moveFromEntry(DataGrid *grid, const QKeyEvent *key)
{
    // Returns true when the key is used: Up and Down move one row, PgUp and PgDn move kPanelPage
    // rows, and focus goes to the grid. Any other key returns false and stays with the entry.
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_PageUp: step = -kPanelPage; break;
    case Qt::Key_PageDown: step = kPanelPage; break;
    default: return false;
    }
    grid->moveBy(step);
    grid->setFocus();
    return true;
}

bool TFormSatuan::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled here; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress)
        return MasterListWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_name)
        return moveFromEntry(list(), key);
    if (watched == m_isi)
        return moveFromEntry(m_relations, key);
    // Ctrl, Alt and Meta combinations keep their meaning on the list; Shift alone still counts as
    // plain.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (watched == list() && plain && key->text().size() == 1) {
        // Typing on the unit list goes on in the name edit.
        const ushort code = key->text().at(0).unicode();
        // Space, the digits and codes 65 to 122 are passed on; that range holds the letters and
        // the six ASCII signs between Z and a. Keys with no single-character text, such as the
        // arrows, stay with the list.
        if (code == 32 || (code >= 48 && code <= 57) || (code >= 65 && code <= 122)) {
            m_name->setFocus();
            // The cursor goes to the end of the name, so the typed character is appended to it.
            m_name->end(false);
            m_name->insert(key->text());
            return true;
        }
    }
    return MasterListWindow::eventFilter(watched, event);
}
