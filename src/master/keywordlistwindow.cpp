/*
 * A list window built from a Definition: one key-word field per keyword refilters the grid as it
 * is typed, a popup offers edit and delete, and an add button calls the insert hook. showEvent
 * applies a one-time preset or clears the first key word, reloads the list, then runs prepareShow
 * and focuses the first entry. Subclasses supply the hooks insertRecord, editRecord, prepareShow,
 * firstEntry and clearEntries; writeNew and writeEdited store through MasterStore and show a
 * failure. After an add the list reloads and moves to the returned name; after an edit it keeps
 * the current row index.
 */
#include "keywordlistwindow.h"

#include "buttons.h"
#include "listactions.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "windowkeys.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

KeywordListWindow::KeywordListWindow(const Definition &definition, QWidget *parent)
    : QDialog(parent), m_definition(definition), m_grid(new DataGrid(this)), m_popup(new QMenu(this)),
      m_entries(new QVBoxLayout)
{
    setObjectName(definition.objectName);
    setWindowTitle(definition.caption);
    resize(definition.size);

    auto *keywords = new QHBoxLayout;
    for (const Keyword &k : definition.keywords) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(k.objectName);
        // Each key word is limited to 30 typed characters.
        limitTyping(edit, 30);
        keywords->addWidget(new QLabel(k.label, this));
        keywords->addWidget(edit, 1);
        // Every change of a key word reruns the whole list statement.
        connect(edit, &QLineEdit::textChanged, this, &KeywordListWindow::openList);
        m_keywords << edit;
    }

    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns(definition.columns);
    // The edit action is kept so addPopupEntry can insert entries before it.
    m_editAction = m_popup->addAction(QStringLiteral("Edit Data..."), this, &KeywordListWindow::editCurrent);
    m_editAction->setObjectName(QStringLiteral("MenuEditData"));
    m_popup->addAction(QStringLiteral("Hapus Data"), this, &KeywordListWindow::deleteCurrent)
        ->setObjectName(QStringLiteral("MenuHapusData"));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popup->popup(m_grid->viewport()->mapToGlobal(pos)); });
    if (definition.editOnDoubleClick)
        connect(m_grid, &QAbstractItemView::doubleClicked, this, &KeywordListWindow::editCurrent);

    auto *add = makeButton(this, QStringLiteral("TombolTambah"), definition.addCaption, ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form  [Esc]"));
    connect(add, &QPushButton::clicked, this, &KeywordListWindow::addRecord);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // With no key words the row layout never gets a parent, so it is deleted here.
    if (!m_keywords.isEmpty())
        layout->addLayout(keywords);
    else
        delete keywords;
    layout->addWidget(m_grid, 1);
    layout->addLayout(m_entries);
    layout->addLayout(buttonRow({add}, {close}));

    // Ctrl+Delete deletes the current row only in windows whose definition sets listKeys.
    if (definition.listKeys)
        bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { deleteCurrent(); });
}

QAction *KeywordListWindow::addPopupEntry(const QString &objectName, const QString &text, std::function<void()> action)
{
    auto *entry = new QAction(text, m_popup);
    entry->setObjectName(objectName);
    connect(entry, &QAction::triggered, this, [action = std::move(action)] { action(); });
    // Each new entry goes just above "Edit Data...", so added entries appear in the order they
    // were added.
    m_popup->insertAction(m_editAction, entry);
    return entry;
}

void KeywordListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The preset is taken and cleared at once so it applies to this showing only; prepareShow
    // still gets the copy.
    const QString preset = m_preset;
    m_preset.clear();
    if (!m_keywords.isEmpty()) {
        // Without the blocker, setting the text would run openList through textChanged, and the
        // list would be opened twice.
        const QSignalBlocker quiet(m_keywords.first());
        if (!preset.isEmpty())
            m_keywords.first()->setText(preset);
        else if (m_definition.clearKeywordOnShow)
            m_keywords.first()->clear();
    }
    openList();
    prepareShow(preset);
    if (QWidget *first = firstEntry())
        first->setFocus();
}

bool KeywordListWindow::openList()
{
    SqlStatement st(Session::db(), m_definition.listSql);
    for (int i = 0; i < m_keywords.size(); ++i)
        for (const QString &parameter : m_definition.keywords.at(i).parameters)
            st.bind(parameter, likeContaining(m_keywords.at(i)->text()));
    return openOrShow(m_grid, st);
}

bool KeywordListWindow::refilter()
{
    // The row index, not the record, is restored, so after the reload the same index may show a
    // different record when rows were added or removed before it.
    const int row = m_grid->currentRow();
    if (!openList())
        return false;
    m_grid->setCurrentRow(row);
    return true;
}

void KeywordListWindow::positionOnName(const QString &name)
{
    // The name is searched case-insensitively from row 0; when it is not found the current row is
    // left as it was.
    const int row = m_grid->findRow(m_definition.nameField, name, 0, Qt::CaseInsensitive);
    if (row >= 0)
        m_grid->setCurrentRow(row);
}

bool KeywordListWindow::writeNew(const MasterValues &values)
{
    return writtenOrShow(MasterStore::insert(Session::db(), m_definition, values));
}

bool KeywordListWindow::writeEdited(const QVariant &key, const MasterValues &values)
{
    return writtenOrShow(MasterStore::update(Session::db(), m_definition, key, values));
}

void KeywordListWindow::addRecord()
{
    // nullopt means nothing was added and nothing is reloaded; an empty name means an add with no
    // row to move to.
    const std::optional<QString> added = insertRecord();
    if (!added)
        return;
    openList();
    if (!added->isEmpty())
        positionOnName(*added);
    afterAdd();
}

void KeywordListWindow::afterAdd()
{
    clearEntries();
    if (QWidget *first = firstEntry())
        first->setFocus();
}

void KeywordListWindow::editCurrent()
{
    // Editing an empty grid does nothing; the list is refiltered only when editRecord reports a
    // change.
    if (m_grid->isEmpty())
        return;
    if (editRecord(m_grid->currentRecord()))
        refilter();
}

void KeywordListWindow::deleteCurrent()
{
    // The reload runs as the callback of a confirmed delete.
    ListActions::confirmAndDelete(m_grid, m_definition.deleteSql, m_definition.keyField, [this] { openList(); });
}

void KeywordListWindow::keyPressEvent(QKeyEvent *event)
{
    // With listKeys the grid takes navigation keys first; any other key, Esc included, goes to
    // QDialog's handling.
    if (m_definition.listKeys && moveByNavigationKey(m_grid, event))
        return;
    QDialog::keyPressEvent(event);
}
