#pragma once

#include "datagrid.h"
#include "masterstore.h"

#include <QDialog>
#include <QSize>

#include <functional>
#include <optional>

class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

// The list window of provinces, cities, expeditions and delivery routes:
// key words over the list that refilter it on every change (each wrapped as
// "%" + text + "%" for LIKE), the list with its pop-up menu ("Edit Data...",
// "Hapus Data", and the window's own entries above them), an entry row for
// a new record, the add button (the default button) and "Tutup Form  [Esc]".
// A window states its statements, columns and texts and writes its records;
// refiltering, positioning, the delete question and the keys are here.
class KeywordListWindow : public QDialog
{
    Q_OBJECT
public:
    struct Keyword {
        QString objectName;      // "EditKataKunci"
        QString label;           // "Kata Kunci"
        QStringList parameters;  // the list statement's placeholders it fills
    };

    // The table's statements (MasterTable: key, insert, update, delete) and
    // the window's texts.
    struct Definition : MasterTable {
        Definition(const MasterTable &table = {}) : MasterTable(table) {}
        QString objectName;      // the window class, "TFormKota"
        QString caption;
        QString listSql;         // with the keywords' placeholders
        QList<Keyword> keywords; // none, one or two
        QList<GridColumn> columns;
        QString nameField;       // the list moves to an added name, ignoring case
        QString addCaption;      // "Tambah Kota [Enter]"
        // Up/Down move the list by one row, PgUp/PgDn by ten, Ctrl+Del deletes.
        bool listKeys = true;
        bool editOnDoubleClick = true;
        // The first key word is cleared at every showing, unless preset.
        bool clearKeywordOnShow = false;
        QSize size = QSize(560, 520);
    };

    DataGrid *list() const { return m_grid; }
    QLineEdit *keyword(int index) const { return m_keywords.value(index); }

    // Presets the first key word for the next showing only: a window that
    // opens this one on one of its records ("Tambah Kota Langsung").
    void presetKeyword(const QString &text) { m_preset = text; }

    // The actions, public so that tests and menus can run them.
    void addRecord();
    void editCurrent();
    void deleteCurrent();
    // Runs the list statement again, keeping the row number.
    bool refilter();

protected:
    KeywordListWindow(const Definition &definition, QWidget *parent = nullptr);

    // The window's entry fields go here (call from the constructor).
    QVBoxLayout *entryLayout() const { return m_entries; }
    // A pop-up entry of the window's own, above "Edit Data...".
    QAction *addPopupEntry(const QString &objectName, const QString &text, std::function<void()> action);

    // --- What each window states ---
    // Checks the entries (showing its own messages) and inserts the record.
    // Returns the name to move the list to (empty: stay), or nullopt when
    // nothing was written.
    virtual std::optional<QString> insertRecord() = 0;
    // After an add: by default the entries are cleared and the first focused.
    virtual void afterAdd();
    virtual void clearEntries() = 0;
    virtual QWidget *firstEntry() const = 0;
    // Shows the edit dialog for `row` and writes it on OK; true when written.
    virtual bool editRecord(const QSqlRecord &row) = 0;
    // Work of the window's own at each showing, after the key words are set
    // and the list is open; `preset` is the key word preset for it, if any.
    virtual void prepareShow(const QString &preset) = 0;

    void positionOnName(const QString &name);
    // Write through the table's store; a failure is shown, false.
    bool writeNew(const MasterValues &values);
    bool writeEdited(const QVariant &key, const MasterValues &values);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool openList();

    Definition m_definition;
    QList<QLineEdit *> m_keywords;
    DataGrid *m_grid;
    QMenu *m_popup;
    QAction *m_editAction;
    QVBoxLayout *m_entries;
    QString m_preset;
};
