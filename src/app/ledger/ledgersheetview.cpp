/*
 * Shows a LedgerSheet in a QTableView and routes typing through the sheet's edit cycle.
 * LedgerSheetModel exposes the entry rows as cells, supplies the titles as the horizontal header,
 * and turns sheet changes into dataChanged and amountChanged signals. LedgerDelegate opens a
 * frameless line edit per cell, hands grid keys to the view and passes typed characters through
 * LedgerSheet::filterKey. LedgerSheetView ties these together: opening an editor begins a sheet
 * edit, and closing it, moving the cursor or losing focus finishes it, which tidies and repaints
 * the cell. Enter, Ctrl+Enter, Ctrl+Insert and Ctrl+Delete act as grid commands.
 */
#include "ledgersheetview.h"

#include "numberedits.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>

namespace Ledger {

// ---------------------------------------------------------------- model

LedgerSheetModel::LedgerSheetModel(LedgerSheet &sheet, QObject *parent)
    : QAbstractTableModel(parent), m_sheet(sheet)
{
}

int LedgerSheetModel::rowCount(const QModelIndex &parent) const
{
    // Only the kLastRow entry rows are model rows; the title row reaches the view through
    // headerData.
    return parent.isValid() ? 0 : kLastRow;
}

int LedgerSheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_sheet.columnCount();
}

QVariant LedgerSheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const CellPos cell = cellOf(index);
    const ColumnKind kind = m_sheet.book().columns.at(cell.column).kind;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Display and edit show the same text, because any tidying has already been written into
        // the sheet.
        return m_sheet.text(cell.row, cell.column);
    case Qt::TextAlignmentRole:
        // Amounts and row numbers align right and everything else aligns left. Row-number cells
        // use the palette's button brush.
        if (kind == ColumnKind::Amount || kind == ColumnKind::RowNumber)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (kind == ColumnKind::RowNumber)
            return QApplication::palette().button();
        return {};
    default:
        return {};
    }
}

bool LedgerSheetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Writes to read-only columns are refused. The text goes in untidied, and tidying happens when
    // the sheet edit finishes.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const CellPos cell = cellOf(index);
    m_sheet.setText(cell.row, cell.column, value.toString());
    cellChanged(cell);
    return true;
}

Qt::ItemFlags LedgerSheetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Read-only columns are enabled but neither selectable nor editable, and currentChanged also
    // moves the cursor off leading ones.
    if (!m_sheet.book().columns.at(index.column()).editable())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant LedgerSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical sections are numbered from 1, although the view hides that header.
    if (orientation != Qt::Horizontal)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (role == Qt::DisplayRole)
        return m_sheet.text(0, section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

void LedgerSheetModel::cellChanged(const CellPos &cell)
{
    const QModelIndex i = indexOf(cell);
    if (!i.isValid())
        return;
    Q_EMIT dataChanged(i, i);
    // Only amount columns raise amountChanged, which the view forwards as totalsChanged.
    if (m_sheet.book().columns.at(cell.column).kind == ColumnKind::Amount)
        Q_EMIT amountChanged();
}

void LedgerSheetModel::rowsChangedFrom(int row)
{
    // Every row from the changed one to the end is repainted, because insert and delete shift them
    // all. Model row row - 1 is the first, and std::max keeps it at 0 for a row of 0 or below.
    Q_EMIT dataChanged(index(std::max(row, 1) - 1, 0), index(kLastRow - 1, columnCount() - 1));
    Q_EMIT amountChanged();
}

void LedgerSheetModel::sheetReset()
{
    beginResetModel();
    endResetModel();
    // A reset can change every amount, so totals are announced as changed too.
    Q_EMIT amountChanged();
}

// ------------------------------------------------------------- delegate

// One line edit per cell being typed into, limited to the column's length
// and key filter. The keys the grid owns are taken before the line edit or
// the delegate's own handling sees them.
class LedgerDelegate : public QStyledItemDelegate
{
public:
    explicit LedgerDelegate(LedgerSheetView *view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setObjectName(QStringLiteral("EditSel"));
        const Column &column = m_view->sheet().book().columns.at(index.column());
        // A validator rather than setMaxLength, which would cut an emoji
        // typed at the limit in half.
        if (column.maxLength() > 0)
            limitTyping(edit, column.maxLength());
        if (column.kind == ColumnKind::Amount)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // editorOpened runs before Qt calls setEditorData, so beginEdit has already stripped
        // separators from a day or amount cell and the editor opens on that text.
        m_view->editorOpened(edit, index);
        return edit;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            model->setData(index, edit->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Grid keys are tried first, so Enter and the Ctrl commands still work inside an open
            // editor. Printable keys then go through the column filter.
            if (m_view->gridKey(key))
                return true;
            auto *edit = qobject_cast<QLineEdit *>(object);
            if (edit && typedText(key) && filter(edit, key))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static bool typedText(const QKeyEvent *key)
    {
        // Only printable text without Ctrl, Alt or Meta counts as typing, so shortcuts reach the
        // line edit untouched.
        return !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    // True when the key was handled here (refused, or typed as another
    // character); false lets the line edit take it as it is.
    bool filter(QLineEdit *edit, const QKeyEvent *key) const
    {
        const int column = m_view->m_editorCell.column;
        QString before = edit->text();
        // The selection is taken out of the text being checked because typing replaces it, so a
        // full amount cell with a selection still accepts digits.
        if (edit->hasSelectedText())
            before.remove(edit->selectionStart(), edit->selectedText().size());
        QString typed;
        for (QChar c : key->text()) {
            // Each character is checked against the prior text plus the characters already
            // accepted from this key, so one key event cannot add two commas.
            const QChar taken = m_view->sheet().filterKey(column, c, before + typed);
            if (!taken.isNull())
                typed += taken;
        }
        // When nothing was changed, the line edit inserts the key itself. Otherwise only the
        // accepted characters go in, so '.' in an amount column inserts ','.
        if (typed == key->text())
            return false;
        if (!typed.isEmpty())
            edit->insert(typed);
        return true;
    }

    LedgerSheetView *m_view;
};

// ----------------------------------------------------------------- view

LedgerSheetView::LedgerSheetView(LedgerSheet &sheet, QWidget *parent)
    : QTableView(parent), m_model(new LedgerSheetModel(sheet, this))
{
    setObjectName(QStringLiteral("Grid"));
    setModel(m_model);
    setItemDelegate(new LedgerDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key can open an editor, but keyPressEvent first checks the key against the column
    // filter.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setAlternatingRowColors(true);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsMovable(false);
    const Book &book = sheet.book();
    for (int c = 0; c < book.columnCount(); ++c)
        setColumnWidth(c, book.columns.at(c).width);
    connect(m_model, &LedgerSheetModel::amountChanged, this, &LedgerSheetView::totalsChanged);
    // The cursor starts on row 1 in the first editable column.
    setCurrentCell({1, book.firstEditableColumn()});
}

CellPos LedgerSheetView::currentCell() const
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return {1, m_model->sheet().book().firstEditableColumn()};
    return LedgerSheetModel::cellOf(i);
}

void LedgerSheetView::setCurrentCell(const CellPos &cell)
{
    const int first = m_model->sheet().book().firstEditableColumn();
    // The target is clamped to the entry rows and the editable columns, so {0, 0} becomes row 1 in
    // the first editable column.
    const CellPos target{std::clamp(cell.row, 1, kLastRow),
                         std::clamp(cell.column, first, m_model->sheet().columnCount() - 1)};
    const QModelIndex i = m_model->indexOf(target);
    setCurrentIndex(i);
    scrollTo(i);
}

void LedgerSheetView::setCell(const CellPos &cell, const QString &text)
{
    sheet().setText(cell.row, cell.column, text);
    m_model->cellChanged(cell);
}

void LedgerSheetView::commitEdit()
{
    if (QLineEdit *editor = m_editor) {
        // commitData writes the editor's text through setModelData; closeEditor then forgets the
        // editor and finishes the sheet edit.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // This also finishes a sheet edit left open without an editor, and does nothing when none is
    // open.
    finishSheetEdit();
}

void LedgerSheetView::insertRowAtCursor()
{
    // The open edit is committed before the rows shift, so its text lands in the row it was typed
    // into.
    commitEdit();
    const int row = currentCell().row;
    sheet().insertRow(row);
    m_model->rowsChangedFrom(row);
}

void LedgerSheetView::deleteRowAtCursor()
{
    commitEdit();
    const int row = currentCell().row;
    sheet().deleteRow(row);
    m_model->rowsChangedFrom(row);
}

void LedgerSheetView::sheetLoaded()
{
    m_model->sheetReset(); // closes an open editor without writing it
    // The reset closed that editor, so the pointer is dropped.
    m_editor = nullptr;
    setCurrentCell({1, sheet().book().firstEditableColumn()});
}

void LedgerSheetView::enterPressed(bool backward)
{
    commitEdit();
    CellPos cell = currentCell();
    // m_enterCheck can veto a forward move; backward moves are never checked.
    if (!backward && m_enterCheck && !m_enterCheck(cell))
        return;
    const int first = sheet().book().firstEditableColumn();
    const int last = sheet().columnCount() - 1;
    if (!backward) {
        // From the last column of row 5, Enter goes to row 6 in the first editable column. At row
        // 1's first editable column, Shift+Enter leaves the cursor where it is.
        if (cell.column < last)
            ++cell.column;
        else if (cell.row < kLastRow)
            cell = {cell.row + 1, first};
    } else {
        if (cell.column > first)
            --cell.column;
        else if (cell.row > 1)
            cell = {cell.row - 1, last};
    }
    setCurrentCell(cell);
}

bool LedgerSheetView::gridKey(QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Ctrl+Enter commits and then asks for a save, and Shift+Enter moves backward. Either way the
    // key is consumed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (ctrl) {
            commitEdit();
            Q_EMIT saveRequested();
        } else {
            enterPressed(event->modifiers() & Qt::ShiftModifier);
        }
        return true;
    }
    if (ctrl && key == Qt::Key_Insert) {
        // The edit is committed first, so the sheet holds it before the request is handled.
        commitEdit();
        Q_EMIT insertRequested();
        return true;
    }
    if (ctrl && key == Qt::Key_Delete) {
        commitEdit();
        Q_EMIT deleteRequested();
        return true;
    }
    return false;
}

void LedgerSheetView::keyPressEvent(QKeyEvent *event)
{
    if (gridKey(event))
        return;
    // A key the column refuses does not open the editor.
    const QString text = event->text();
    if (!m_editor && !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && sheet().filterKey(currentCell().column, text.at(0), QString()).isNull())
        return;
    QTableView::keyPressEvent(event);
}

void LedgerSheetView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // With an editor open, focus has moved into it and the edit continues; otherwise a pending
    // sheet edit is finished.
    if (!m_editor)
        finishSheetEdit();
}

void LedgerSheetView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Moving the cursor ends the sheet edit of the cell it left.
    finishSheetEdit();
    if (!current.isValid())
        return;
    const int first = sheet().book().firstEditableColumn();
    // The cursor never rests on a leading read-only column. It moves to the first editable column
    // of the same row, which calls this method again.
    if (current.column() < first) {
        setCurrentIndex(m_model->index(current.row(), first));
        return;
    }
    // Entering a new row lets the sheet fill in an automatic entry number and day, and the whole
    // row is repainted when it does.
    if (current.row() != previous.row()) {
        const CellPos cell = LedgerSheetModel::cellOf(current);
        if (sheet().enterRow(cell.row, QDate::currentDate()))
            Q_EMIT m_model->dataChanged(m_model->index(current.row(), 0),
                                        m_model->index(current.row(), m_model->columnCount() - 1));
    }
}

void LedgerSheetView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // m_editor is cleared before the base close, so the finishSheetEdit calls that follow see no
    // editor.
    if (editor == m_editor)
        m_editor = nullptr;
    QTableView::closeEditor(editor, hint);
    finishSheetEdit();
}

void LedgerSheetView::editorOpened(QLineEdit *editor, const QModelIndex &index)
{
    // Any earlier sheet edit is finished and repainted before the new cell's edit begins.
    finishSheetEdit();
    m_editor = editor;
    m_editorCell = LedgerSheetModel::cellOf(index);
    sheet().beginEdit(m_editorCell.row, m_editorCell.column);
}

void LedgerSheetView::finishSheetEdit()
{
    LedgerSheet &s = sheet();
    if (!s.isEditing())
        return;
    // The cell is read before finishEdit. The change signal afterwards repaints the tidied text
    // and refreshes the totals for an amount cell.
    const CellPos cell = s.editedCell();
    s.finishEdit();
    m_model->cellChanged(cell);
}

} // namespace Ledger
