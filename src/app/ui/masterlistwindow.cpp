#include "masterlistwindow.h"

#include "buttons.h"
#include "listactions.h"
#include "runstatement.h"
#include "messages.h"
#include "session.h"
#include "sharedwindow.h"
#include "windowkeys.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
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
    resize(760, 560);
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns(definition.columns);
    onDeleteKey(m_grid, [this] { deleteCurrent(); });

    auto *menuBar = new QMenuBar(this);
    QMenu *menu = menuBar->addMenu(QStringLiteral("Menu"));
    m_autoPosition = menu->addAction(QStringLiteral("Posisi Otomatis"));
    m_autoPosition->setObjectName(QStringLiteral("MenuPosisiOtomatis"));
    m_autoPosition->setCheckable(true);
    m_autoPosition->setChecked(true);
    QAction *search = menu->addAction(QStringLiteral("Pencarian..."), this, &MasterListWindow::showSearch);
    search->setObjectName(QStringLiteral("MenuPencarian"));
    search->setShortcut(definition.searchKey);
    search->setShortcutContext(Qt::WindowShortcut);
    addAction(search);

    ListActions::addEditDeleteMenu(this, m_grid, [this] { editCurrent(); }, [this] { deleteCurrent(); });

    auto *add = makeButton(this, QStringLiteral("TombolTambah"), definition.addCaption, ButtonRole::Default);
    connect(add, &QPushButton::clicked, this, &MasterListWindow::addRecord);
    if (!definition.addKey.isEmpty())
        bindKey(this, definition.addKey, [this] { addRecord(); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    if (definition.clearButton) {
        auto *clear = makeButton(this, QStringLiteral("TombolBersihkan"), QStringLiteral("Bersihkan Form"));
        connect(clear, &QPushButton::clicked, this, &MasterListWindow::clearForm);
        buttons->addWidget(clear);
    }
    buttons->addStretch();
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form  [Esc]"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);

    m_listColumn->addWidget(m_grid, 1);
    QBoxLayout *body = definition.entriesBesideList ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                                    : static_cast<QBoxLayout *>(new QVBoxLayout);
    body->addLayout(m_listColumn, 1);
    body->addLayout(m_entries);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [] {});
}

bool MasterListWindow::autoPosition() const
{
    return m_autoPosition->isChecked();
}

void MasterListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    prepareShow();
    clearEntries();
    nameEdit()->setFocus();
    reopenList();
}

bool MasterListWindow::reopenList()
{
    SqlStatement st(Session::db(), m_definition.listSql);
    bindListParameters(st);
    return openOrShow(m_grid, st);
}

void MasterListWindow::clearForm()
{
    clearEntries();
    nameEdit()->setFocus();
}

void MasterListWindow::setEditDialog(MasterEditDialog *dialog)
{
    m_editDialog = dialog;
    dialog->setChecks(m_definition.name, m_definition.otherUnique);
}

void MasterListWindow::showDuplicate(const QString &message, const QVariant &existingKey)
{
    messages().error(message);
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
    return writtenOrShow(MasterStore::insert(Session::db(), m_definition, values));
}

void MasterListWindow::addRecord()
{
    MasterValues values = entryValues();
    if (!checkEntries(values))
        return;
    const NameRule &rule = m_definition.name;
    const QString name = values.value(rule.unique.field).toString();
    if (name.isEmpty() && !m_definition.emptyNameMessage.isEmpty()) {
        messages().error(m_definition.emptyNameMessage);
        return;
    }
    if (name.size() < rule.minLength) {
        if (!rule.shortMessage.isEmpty())
            messages().error(rule.shortMessage);
        return;
    }
    QVariant holder;
    if (!findDuplicate(values, &holder))
        return;
    if (holder.isValid()) {
        showDuplicate(rule.unique.addMessage, holder);
        return;
    }
    if (!confirmName(values))
        return;
    for (const UniqueCheck &check : std::as_const(m_definition.otherUnique)) {
        if (!findHolder(check, values.value(check.field).toString(), &holder))
            return;
        if (holder.isValid()) {
            messages().error(check.addMessage);
            return;
        }
    }
    if (!completeValues(values, true))
        return;
    if (!insertRecord(values))
        return;
    reopenList();
    if (autoPosition()) {
        if (values.contains(m_definition.keyField))
            positionOnKey(values.value(m_definition.keyField));
        else
            positionOnName(name);
    }
    clearEntries();
    nameEdit()->setFocus();
    recordAdded(values);
}

void MasterListWindow::editCurrent()
{
    if (m_grid->isEmpty())
        return;
    const QVariant key = m_grid->currentValue(m_definition.keyField);
    if (!editRecord(m_grid->currentRecord()))
        return;
    reopenList();
    if (autoPosition())
        positionOnKey(key);
}

bool MasterListWindow::editRecord(const QSqlRecord &row)
{
    if (!m_editDialog)
        return false;
    std::optional<MasterValues> values = m_editDialog->edit(row);
    if (!values || values->value(m_definition.name.unique.field).toString().isEmpty())
        return false;
    if (!completeValues(*values, false))
        return false;
    return writtenOrShow(MasterStore::update(Session::db(), m_definition, row.value(m_definition.keyField), *values));
}

void MasterListWindow::deleteCurrent()
{
    ListActions::confirmAndDelete(m_grid, m_definition.deleteSql, m_definition.keyField, [this] { reopenList(); });
}

void MasterListWindow::showSearch()
{
    auto &dialog = sharedWindow<TFormPencarian>();
    dialog.configure(m_definition.search);
    dialog.exec();
    nameEdit()->setFocus();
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
    m_grid->setUpdatesEnabled(false);
    const int found = m_grid->findRow(field, value, std::max(0, m_grid->currentRow()), cs);
    m_grid->setCurrentRow(found >= 0 ? found : m_grid->rowCountAll() - 1);
    m_grid->setUpdatesEnabled(true);
}

void MasterListWindow::keyPressEvent(QKeyEvent *event)
{
    if (!moveByNavigationKey(m_grid, event))
        QDialog::keyPressEvent(event);
}

