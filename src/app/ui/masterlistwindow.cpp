/*
 * Builds a configurable master-list dialog from a Definition and runs its add, edit, delete,
 * search and positioning flows. Subclasses supply entry fields and hooks: entryValues,
 * checkEntries, confirmName, completeValues, insertRecord and the list callbacks. Data flows from
 * the entries through checkAndInsert to the table's store, then the list statement is rerun and
 * the grid is moved to the new or edited record. showEvent is the point where the preset key word
 * and the entries are settled before the list first opens.
 */
#include "masterlistwindow.h"

#include "buttons.h"
#include "keyfilters.h"
#include "listactions.h"
#include "numberedits.h"
#include "runstatement.h"
#include "messages.h"
#include "session.h"
#include "sharedwindow.h"
#include "windowkeys.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

MasterListWindow::MasterListWindow(const Definition &definition, QWidget *parent)
    : QDialog(parent), m_definition(definition), m_grid(new DataGrid(this)), m_entries(new QVBoxLayout),
      m_listColumn(new QVBoxLayout)
{
    setObjectName(definition.objectName);
    setWindowTitle(definition.caption);
    resize(definition.size);

    // Key word edits go into the list column before the grid is added, so they sit above the list.
    // Their order matches definition.keywords, which reopenList relies on when pairing them by
    // index.
    for (const Keyword &k : definition.keywords) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(k.objectName);
        limitTyping(edit, 30);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(k.label, this));
        row->addWidget(edit, 1);
        m_listColumn->addLayout(row);
        connect(edit, &QLineEdit::textChanged, this, &MasterListWindow::reopenList);
        m_keywords << edit;
    }

    m_grid->setObjectName(definition.listObjectName);
    m_grid->setColumns(definition.columns);
    if (definition.popupMenu)
        m_popup = ListActions::addEditDeleteMenu(this, m_grid, [this] { editCurrent(); }, [this] { deleteCurrent(); },
                                                 definition.editOnDoubleClick);

    QMenuBar *menuBar = nullptr;
    // Without the menu, m_autoPosition stays null. autoPosition() then reads as always on, and
    // positionOn leaves the row unchanged when nothing matches.
    if (definition.menu) {
        menuBar = new QMenuBar(this);
        QMenu *menu = menuBar->addMenu(QStringLiteral("Menu"));
        m_autoPosition = menu->addAction(QStringLiteral("Posisi Otomatis"));
        m_autoPosition->setObjectName(QStringLiteral("MenuPosisiOtomatis"));
        m_autoPosition->setCheckable(true);
        m_autoPosition->setChecked(true);
        QAction *search = menu->addAction(QStringLiteral("Pencarian..."), this, &MasterListWindow::showSearch);
        search->setObjectName(QStringLiteral("MenuPencarian"));
        search->setShortcut(definition.searchKey);
        search->setShortcutContext(Qt::WindowShortcut);
        // The action is also added to the dialog itself, so its window-wide shortcut belongs to
        // the window and not only to the menu.
        addAction(search);
    }

    m_add = makeButton(this, definition.addObjectName, definition.addCaption,
                       definition.addIsDefault ? ButtonRole::Default : ButtonRole::Normal);
    connect(m_add, &QPushButton::clicked, this, &MasterListWindow::addRecord);
    if (!definition.addKey.isEmpty())
        bindKey(this, definition.addKey, [this] { addRecord(); });
    m_buttons = new QHBoxLayout;
    m_buttons->addWidget(m_add);
    if (definition.clearButton) {
        auto *clear = makeButton(this, QStringLiteral("TombolBersihkan"), QStringLiteral("Bersihkan Form"));
        connect(clear, &QPushButton::clicked, this, &MasterListWindow::clearForm);
        m_buttons->addWidget(clear);
    }
    m_buttons->addStretch();
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), definition.closeCaption);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_buttons->addWidget(close);

    m_listColumn->addWidget(m_grid, 1);
    // One body layout holds the list column and the entry panel, side by side or stacked, each
    // with its configured stretch.
    QBoxLayout *body = definition.entriesBesideList ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                                    : static_cast<QBoxLayout *>(new QVBoxLayout);
    body->addLayout(m_listColumn, definition.listStretch);
    body->addLayout(m_entries, definition.entriesStretch);
    auto *layout = new QVBoxLayout(this);
    if (menuBar)
        layout->setMenuBar(menuBar);
    layout->addLayout(body, 1);
    layout->addLayout(m_buttons);

    switch (definition.deleteKey) {
    case DeleteKey::Del:
        onDeleteKey(m_grid, [this] { deleteCurrent(); });
        // When Del on the list deletes, Ctrl+Del is bound to an empty action, so that combination
        // has no effect.
        bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [] {});
        break;
    case DeleteKey::CtrlDel:
        bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { deleteCurrent(); });
        break;
    case DeleteKey::None:
        break;
    }
}

QPushButton *MasterListWindow::takeAddButton()
{
    // This only takes the button out of the layout. It stays a child of the window and keeps its
    // clicked connection, so the caller must place it elsewhere.
    m_buttons->removeWidget(m_add);
    return m_add;
}

QAction *MasterListWindow::addPopupEntry(const QString &objectName, const QString &text, std::function<void()> action)
{
    auto *entry = new QAction(text, m_popup);
    entry->setObjectName(objectName);
    connect(entry, &QAction::triggered, this, [action = std::move(action)] { action(); });
    // Every entry is inserted directly above MenuEditData. Entries A then B therefore appear as A,
    // B, Edit Data.
    m_popup->insertAction(m_popup->findChild<QAction *>(QStringLiteral("MenuEditData")), entry);
    return entry;
}

QWidget *MasterListWindow::firstEntry() const
{
    return nameEdit();
}

bool MasterListWindow::autoPosition() const
{
    return !m_autoPosition || m_autoPosition->isChecked();
}

void MasterListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The preset is consumed here so it applies to this showing only. A copy stays readable
    // through showingPreset() during prepareShow().
    m_showingPreset = m_preset;
    m_preset.clear();
    if (!m_keywords.isEmpty()) {
        // The signal blocker stops textChanged from reopening the list mid-setup. The list opens
        // once, at the end of showEvent.
        const QSignalBlocker quiet(m_keywords.first());
        if (!m_showingPreset.isEmpty())
            m_keywords.first()->setText(m_showingPreset);
        else if (m_definition.clearKeywordOnShow)
            m_keywords.first()->clear();
    }
    prepareShow();
    if (m_definition.clearEntriesOnShow)
        clearEntries();
    if (QWidget *first = firstEntry())
        first->setFocus();
    reopenList();
}

bool MasterListWindow::reopenList()
{
    SqlStatement st(Session::db(), m_definition.listSql);
    // Every placeholder of the key word at index i is bound to that edit's text.
    for (int i = 0; i < m_keywords.size(); ++i)
        for (const QString &parameter : m_definition.keywords.at(i).parameters)
            st.bind(parameter, likeContaining(m_keywords.at(i)->text()));
    bindListParameters(st);
    // listOpened runs only when the statement opened; on failure the grid keeps whatever
    // openOrShow left.
    if (!openOrShow(m_grid, st))
        return false;
    listOpened();
    return true;
}

bool MasterListWindow::refilter()
{
    // The row number is saved before the rerun, which may reset the grid's current row.
    const int row = m_grid->currentRow();
    if (!reopenList())
        return false;
    m_grid->setCurrentRow(row);
    return true;
}

void MasterListWindow::clearForm()
{
    clearEntries();
    if (QWidget *first = firstEntry())
        first->setFocus();
}

void MasterListWindow::setEditDialog(MasterEditDialog *dialog)
{
    m_editDialog = dialog;
    // The definition's checks are handed over at this moment.
    dialog->setChecks(m_definition.name, m_definition.otherUnique);
}

void MasterListWindow::showDuplicate(const QString &message, const QVariant &existingKey)
{
    messages().error(message);
    // Row 0 is selected first because positionOn searches forward from the current row, so the
    // search covers the whole list. Without auto positioning the list stays on row 0.
    m_grid->setCurrentRow(0);
    if (autoPosition() && existingKey.isValid())
        positionOnKey(existingKey);
}

bool MasterListWindow::findHolder(const UniqueCheck &check, const QString &value, QVariant *key)
{
    SqlStatement st(Session::db(), check.sql);
    st.bindAll(value);
    bool failed = false;
    *key = firstRowOrShow(st, &failed) ? st.query().value(0) : QVariant();
    return !failed;
}

bool MasterListWindow::findDuplicate(const MasterValues &values, QVariant *holder)
{
    const UniqueCheck &unique = m_definition.name.unique;
    return findHolder(unique, values.value(unique.field).toString(), holder);
}

bool MasterListWindow::insertRecord(MasterValues &values)
{
    return writeNew(values);
}

bool MasterListWindow::writeNew(const MasterValues &values)
{
    return writtenOrShow(MasterStore::insert(Session::db(), m_definition, values));
}

bool MasterListWindow::writeEdited(const QVariant &key, const MasterValues &values)
{
    return writtenOrShow(MasterStore::update(Session::db(), m_definition, key, values));
}

std::optional<MasterValues> MasterListWindow::checkAndInsert()
{
    MasterValues values = entryValues();
    if (!checkEntries(values))
        return std::nullopt;
    const NameRule &rule = m_definition.name;
    const QString name = values.value(rule.unique.field).toString();
    // An empty name gets its own message only when one is defined. Otherwise it falls to the
    // length check, which passes it when minLength is 0.
    if (name.isEmpty() && !m_definition.emptyNameMessage.isEmpty()) {
        messages().error(m_definition.emptyNameMessage);
        return std::nullopt;
    }
    if (name.size() < rule.minLength) {
        if (!rule.shortMessage.isEmpty())
            messages().error(rule.shortMessage);
        return std::nullopt;
    }
    QVariant holder;
    if (!findDuplicate(values, &holder))
        return std::nullopt;
    // A duplicate name also moves the list to the record holding it. A duplicate of the other
    // unique values below only shows its message.
    if (holder.isValid()) {
        showDuplicate(rule.unique.addMessage, holder);
        return std::nullopt;
    }
    if (!confirmName(values))
        return std::nullopt;
    for (const UniqueCheck &check : std::as_const(m_definition.otherUnique)) {
        if (!findHolder(check, values.value(check.field).toString(), &holder))
            return std::nullopt;
        if (holder.isValid()) {
            messages().error(check.addMessage);
            return std::nullopt;
        }
    }
    // completeValues runs just before the write, once every check has passed. insertRecord may add
    // the issued key to values, and the returned copy carries it to addRecord.
    if (!completeValues(values, true) || !insertRecord(values))
        return std::nullopt;
    return values;
}

void MasterListWindow::addRecord()
{
    const std::optional<MasterValues> added = checkAndInsert();
    if (!added)
        return;
    // The list is reopened before positioning so the new record is in the grid. The key is
    // preferred; otherwise the name is used, and with neither the list stays where it is.
    reopenList();
    if (autoPosition()) {
        const QString name = added->value(m_definition.name.unique.field).toString();
        if (added->contains(m_definition.keyField))
            positionOnKey(added->value(m_definition.keyField));
        else if (!name.isEmpty())
            positionOnName(name);
    }
    // afterAdd runs before recordAdded, because recordAdded may hand the record to another window
    // and close this one.
    afterAdd();
    recordAdded(*added);
}

void MasterListWindow::afterAdd()
{
    clearEntries();
    if (QWidget *first = firstEntry())
        first->setFocus();
}

void MasterListWindow::editCurrent()
{
    if (m_grid->isEmpty())
        return;
    // Key and row are read before the dialog, because reopenList rebuilds the grid.
    const QVariant key = m_grid->currentValue(m_definition.keyField);
    const int row = m_grid->currentRow();
    if (!editRecord(m_grid->currentRecord()))
        return;
    reopenList();
    if (m_definition.keepRowAfterEdit)
        m_grid->setCurrentRow(row);
    else if (autoPosition())
        positionOnKey(key);
}

bool MasterListWindow::editRecord(const QSqlRecord &row)
{
    if (!m_editDialog)
        return false;
    std::optional<MasterValues> values = m_editDialog->edit(row);
    // An edit that leaves the name empty is dropped without a message and without a write.
    if (!values || values->value(m_definition.name.unique.field).toString().isEmpty())
        return false;
    if (!completeValues(*values, false))
        return false;
    // The key comes from the listed row, not from the dialog's values.
    return writeEdited(row.value(m_definition.keyField), *values);
}

void MasterListWindow::deleteCurrent()
{
    ListActions::confirmAndDelete(m_grid, m_definition.deleteSql, m_definition.keyField, [this] { reopenList(); });
}

void MasterListWindow::showSearch()
{
    // One shared search dialog is reconfigured for this list on each use. The list is reopened
    // afterwards because records may have been edited from the search.
    auto &dialog = sharedWindow<TFormPencarian>();
    dialog.configure(m_definition.search);
    dialog.exec();
    if (QWidget *first = firstEntry())
        first->setFocus();
    reopenList();
}

void MasterListWindow::positionOnKey(const QVariant &key)
{
    positionOn(m_definition.keyField, key, Qt::CaseSensitive);
}

void MasterListWindow::positionOnName(const QString &name)
{
    positionOn(m_definition.name.unique.field, name, Qt::CaseInsensitive);
}

void MasterListWindow::positionOn(const QString &field, const QVariant &value, Qt::CaseSensitivity cs)
{
    if (m_grid->isEmpty())
        return;
    // Repaints are suspended while the grid may move. The search starts at the current row, or at
    // row 0 when there is none (currentRow below 0).
    m_grid->setUpdatesEnabled(false);
    const int found = m_grid->findRow(field, value, std::max(0, m_grid->currentRow()), cs);
    // When nothing matches, a window with the menu ends on its last row, while one without it
    // stays where it was.
    if (found >= 0)
        m_grid->setCurrentRow(found);
    else if (m_autoPosition)
        m_grid->setCurrentRow(m_grid->rowCountAll() - 1);
    m_grid->setUpdatesEnabled(true);
}

void MasterListWindow::keyPressEvent(QKeyEvent *event)
{
    // When listKeys is on and the key moved the grid, the key is consumed here; otherwise QDialog
    // handles it, including Esc and Enter.
    if (m_definition.listKeys && moveByNavigationKey(m_grid, event))
        return;
    QDialog::keyPressEvent(event);
}

