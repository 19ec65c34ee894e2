#pragma once

#include "datagrid.h"
#include "formpencarian.h"
#include "mastereditdialog.h"
#include "masterstore.h"
#include "mastervalues.h"

#include <QDialog>
#include <QKeySequence>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QSqlRecord;
class QVBoxLayout;

// The master-list window: a list over the window's list statement, entry
// fields for a new record, add / clear / close buttons, the menu "Menu"
// ("Posisi Otomatis", "Pencarian...") and the list's pop-up menu ("Edit
// Data...", "Hapus Data", and a window's own entries above them). Key words
// above the list, where a window has them, refilter it as they are typed. A
// window states its texts and entry fields, and takes the statements that
// write its table from the table's store (MasterTable: key, insert, update,
// delete, run by MasterStore); adding, editing, deleting, searching,
// refiltering and positioning are here.
class MasterListWindow : public QDialog
{
    Q_OBJECT
public:
    // A key word over the list: each placeholder it fills gets "%" + text
    // + "%" (likeContaining).
    struct Keyword {
        QString objectName;      // "EditKataKunci"
        QString label;           // "Kata Kunci"
        QStringList parameters;  // the list statement's placeholders it fills
    };

    // Which key deletes the current record: Del on the list (Ctrl+Del then
    // does nothing), Ctrl+Del anywhere in the window, or none.
    enum class DeleteKey { Del, CtrlDel, None };

    // The table's statements (keyField, insertSql binding the entry values,
    // updateSql binding the dialog's values and :<keyField>, deleteSql) and
    // the window's texts.
    struct Definition : MasterTable {
        Definition(const MasterTable &table = {}) : MasterTable(table) {}
        QString objectName;        // the window class, "TFormJabatan"
        QString caption;           // "  Master Jabatan"
        QString listSql;           // the list statement (the key words' placeholders)
        QString listObjectName = QStringLiteral("Daftar");
        QList<Keyword> keywords;   // none, one or two
        // The first key word is cleared at every showing, unless preset.
        bool clearKeywordOnShow = false;
        QList<GridColumn> columns;
        // The name the name edit fills: its list column and value
        // (unique.field), its check and messages, add and edit alike.
        NameRule name;
        // Shown for an empty name on add, before the length check; empty:
        // the length check covers an empty name too.
        QString emptyNameMessage;
        // Further values no two records may share (a user's login), checked
        // on add after the name and in the edit dialog before it.
        QList<UniqueCheck> otherUnique;
        QString addCaption;        // "Tambah Jabatan  [Enter]"
        QString addObjectName = QStringLiteral("TombolTambah");
        bool addIsDefault = true;  // the add button is the default button (Enter)
        QString closeCaption = QStringLiteral("Tutup Form  [Esc]");
        bool clearButton = false;  // "Bersihkan Form"
        // The menu "Menu". Without it the list always moves to an added or
        // edited record (staying where it is when none matches).
        bool menu = true;
        // After an edit the list keeps its row number instead of returning
        // to the edited record.
        bool keepRowAfterEdit = false;
        QKeySequence searchKey = QKeySequence(Qt::Key_F3);
        QKeySequence addKey;       // a key that adds besides Enter (F9), or none
        DeleteKey deleteKey = DeleteKey::Del;
        // Up/Down move the list by one record, PgUp/PgDn by ten.
        bool listKeys = true;
        // The list's pop-up menu; a double click edits.
        bool popupMenu = true;
        bool editOnDoubleClick = true;
        // The entries are cleared at every showing.
        bool clearEntriesOnShow = true;
        // The entry panel stands to the right of the list instead of below it.
        bool entriesBesideList = false;
        // How the room is shared between the list and the entry panel.
        int listStretch = 1;
        int entriesStretch = 0;
        QSize size = QSize(760, 560);
        TFormPencarian::Request search;
    };

    DataGrid *list() const { return m_grid; }
    QLineEdit *keyword(int index) const { return m_keywords.value(index); }
    bool autoPosition() const;

    // Presets the first key word for the next showing only: a window that
    // opens this one on one of its records ("Tambah Kota Langsung").
    void presetKeyword(const QString &text) { m_preset = text; }

    // The actions, public so that tests and menus can run them.
    void addRecord();
    void editCurrent();
    // By default: asks "Apakah yakin akan dihapus?", deletes the current
    // record with the table's delete and returns to the same row number.
    virtual void deleteCurrent();
    void showSearch();
    void clearForm();
    bool reopenList();
    // Runs the list statement again, keeping the row number.
    bool refilter();
    // Shows the edit dialog for `row` (a record as the list holds it) and
    // writes it on OK; true when written. By default the edit dialog's
    // values through the update statement; the search dialog's editors call
    // it too.
    virtual bool editRecord(const QSqlRecord &row);

protected:
    explicit MasterListWindow(const Definition &definition, QWidget *parent = nullptr);

    // The window's entry fields go into this layout (call from the constructor).
    QVBoxLayout *entryLayout() const { return m_entries; }
    // Above the list: the window's filters go here (insert before the list).
    QVBoxLayout *listLayout() const { return m_listColumn; }
    // The add button, out of the button row, for a window that places it
    // beside its entries.
    QPushButton *takeAddButton();
    // A pop-up entry of the window's own, above "Edit Data...".
    QAction *addPopupEntry(const QString &objectName, const QString &text, std::function<void()> action);

    // The window's edit dialog; it gets the definition's checks.
    void setEditDialog(MasterEditDialog *dialog);

    // --- What each window states ---
    // The name's entry, the one focused first, unless firstEntry() says otherwise.
    virtual QLineEdit *nameEdit() const { return nullptr; }
    virtual QWidget *firstEntry() const;
    virtual void clearEntries() = 0;
    // The entry fields as the values of a new record (texts trimmed as
    // stored); the name under the name rule's field.
    virtual MasterValues entryValues() const { return {}; }
    // Checks the entries and writes the new record; by default the name
    // rule's add path (entryValues, checkEntries, the empty name, the
    // length, findDuplicate, confirmName, the other unique values,
    // completeValues, insertRecord). The values written: the list moves to
    // the key under the key field when there is one, else to the name under
    // the name rule's field (none: it stays). Nothing when nothing was
    // written (the message shown).
    virtual std::optional<MasterValues> checkAndInsert();
    // After an add and the positioning: the entries cleared, the first focused.
    virtual void afterAdd();
    // Turns the values into what is stored, for a new record (`adding`) or
    // an edited one: a password into its hash, say. Shows its own message;
    // false writes nothing.
    virtual bool completeValues(MasterValues &values, bool adding)
    {
        Q_UNUSED(values)
        Q_UNUSED(adding)
        return true;
    }
    // After a new record was written and the list positioned (a window
    // opened by another may hand the new record back and close).
    virtual void recordAdded(const MasterValues &values) { Q_UNUSED(values) }
    // Extra work when the window is shown, before its list opens (filling
    // choosers); the key words are already set (showingPreset()).
    virtual void prepareShow() {}
    // The key word preset for the showing under way, if any.
    QString showingPreset() const { return m_showingPreset; }
    // After the list was opened again (another panel that shows its rows).
    virtual void listOpened() {}
    // Binds the list statement's parameters (a window's filters).
    virtual void bindListParameters(SqlStatement &list) { Q_UNUSED(list) }
    // Checks of the window's own that come before the name's; shows its
    // message, false writes nothing.
    virtual bool checkEntries(const MasterValues &values)
    {
        Q_UNUSED(values)
        return true;
    }
    // The record that already holds the new record's name, or an invalid
    // key; false when the check failed (shown). By default the name rule's
    // check with the name.
    virtual bool findDuplicate(const MasterValues &values, QVariant *holder);
    // After the duplicate check passed: a window may ask before going on
    // (a name that another kind of record has); false writes nothing.
    virtual bool confirmName(const MasterValues &values)
    {
        Q_UNUSED(values)
        return true;
    }
    // Writes the new record; false when nothing was written (its message
    // shown). By default the insert statement with the values. A window
    // that issues the key itself puts it into the values under the key
    // field, and the list is positioned on that key instead of the name.
    virtual bool insertRecord(MasterValues &values);

    // --- Helpers for the windows ---
    // Write through the table's store; a failure is shown, false.
    bool writeNew(const MasterValues &values);
    bool writeEdited(const QVariant &key, const MasterValues &values);
    // Shows `message` and moves the list to the record the check found.
    void showDuplicate(const QString &message, const QVariant &existingKey);
    void positionOnKey(const QVariant &key);
    void positionOnName(const QString &name);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Walks from the current record to the first match; when none matches
    // the list stays on its last record (with the menu) or where it was.
    void positionOn(const QString &field, const QVariant &value, Qt::CaseSensitivity cs);
    // The first record holding the checked value, or an invalid key; false
    // when the check failed (shown).
    bool findHolder(const UniqueCheck &check, const QString &value, QVariant *key);

    Definition m_definition;
    QList<QLineEdit *> m_keywords;
    DataGrid *m_grid;
    QVBoxLayout *m_entries;
    QVBoxLayout *m_listColumn;
    QMenu *m_popup = nullptr;
    QPushButton *m_add;
    QHBoxLayout *m_buttons;
    QAction *m_autoPosition = nullptr;
    MasterEditDialog *m_editDialog = nullptr;
    QString m_preset;
    QString m_showingPreset;
};
