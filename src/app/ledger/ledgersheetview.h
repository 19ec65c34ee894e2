#pragma once

#include "ledgersheet.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include <functional>

class QLineEdit;

namespace Ledger {

// The sheet as an item model: model row r is sheet row r + 1, the header
// the sheet's titles. Editing writes the cell as typed; tidying is the
// view's (the editing cycle).
class LedgerSheetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit LedgerSheetModel(LedgerSheet &sheet, QObject *parent = nullptr);

    LedgerSheet &sheet() { return m_sheet; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QModelIndex indexOf(const CellPos &cell) const { return index(cell.row - 1, cell.column); }
    static CellPos cellOf(const QModelIndex &index) { return {index.row() + 1, index.column()}; }

    // The sheet changed behind the model: one cell, one row onwards, all.
    void cellChanged(const CellPos &cell);
    void rowsChangedFrom(int row);
    void sheetReset();

Q_SIGNALS:
    void amountChanged();

private:
    LedgerSheet &m_sheet;
};

// The one view of a ledger sheet (`Grid`): Enter and Shift+Enter walk the
// cells, typing goes through the column's key filter, the cell being edited
// is tidied when the cursor leaves it or the grid loses the focus, and the
// keys the window acts on (Ctrl+Enter, Ctrl+Ins, Ctrl+Del) are signalled
// after the edit in progress is committed.
class LedgerSheetView : public QTableView
{
    Q_OBJECT
public:
    LedgerSheetView(LedgerSheet &sheet, QWidget *parent = nullptr);

    LedgerSheet &sheet() { return m_model->sheet(); }
    LedgerSheetModel *sheetModel() const { return m_model; }

    // Commits the text being typed into the cell and tidies it, so what a
    // save reads is what the user sees (Ctrl+Enter while typing).
    void commitEdit();

    CellPos currentCell() const;
    void setCurrentCell(const CellPos &cell);
    // Writes a cell the program fills (a picked note, a looked-up name).
    void setCell(const CellPos &cell, const QString &text);

    // Insert and delete at the current row (the window asks first).
    void insertRowAtCursor();
    void deleteRowAtCursor();
    // After a load: the view shows the sheet anew, the cursor on row 1 at
    // the first editable column.
    void sheetLoaded();

    // Asked on Enter in a cell before the cursor moves on; false keeps the
    // cursor there (the cash book's account lookup).
    void setEnterCheck(std::function<bool(const CellPos &)> check) { m_enterCheck = std::move(check); }

    // Enter (forward) or Shift+Enter (backward) as the grid handles them.
    void enterPressed(bool backward);

Q_SIGNALS:
    void saveRequested();   // Ctrl+Enter
    void insertRequested(); // Ctrl+Ins
    void deleteRequested(); // Ctrl+Del
    void totalsChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class LedgerDelegate;
    // Handles the keys the grid owns; true when taken.
    bool gridKey(QKeyEvent *event);
    void editorOpened(QLineEdit *editor, const QModelIndex &index);
    void finishSheetEdit();

    LedgerSheetModel *m_model;
    QPointer<QLineEdit> m_editor;
    CellPos m_editorCell;
    std::function<bool(const CellPos &)> m_enterCheck;
};

} // namespace Ledger
