/*
 * Backs the price grid with a model that reads rows lazily, and filters typed keys both in the
 * view and in its cell editors. The model keeps only the listed keys. unitAt() serves a row from
 * the held block first, else from a kept page; a missing page is read through the loader, and when
 * kKeptPages pages are kept the least recently used one is evicted. Rows typed into live in
 * m_typed beside the pages, so pending() builds a save from them alone, and markSaved() then
 * counts the saved values as listed. The view runs keys through filterKey() before an editor opens
 * and, through CellDelegate, inside it, and rewrites the last edited price cell as money when the
 * current cell moves or the focus leaves.
 */
#include "pricegrid.h"

#include "numbertext.h"
#include "pricegridkeys.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The editor of a cell: a line edit whose typed keys pass the same rule.
class CellDelegate : public QStyledItemDelegate
{
public:
    // The grid is both the delegate's parent and the target of its noteEditor() and filterKey()
    // calls.
    explicit CellDelegate(PriceGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // The column is stored on the editor because eventFilter() receives only the watched object.
    // The grid is told of the cell even when the default editor is not a line edit, so
    // reformatLastPrice() still aims at it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        auto *editor = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
        if (editor) {
            editor->setProperty("kolom", index.column());
            editor->installEventFilter(const_cast<CellDelegate *>(this));
        }
        m_grid->noteEditor(index.row(), index.column());
        return editor;
    }

    // Delete is judged by column alone. Other keys are judged against the text the key will act
    // on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *editor = qobject_cast<QLineEdit *>(watched);
        if (editor && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const int column = editor->property("kolom").toInt();
            // A refused Delete returns true, which swallows it. An allowed one emits edited() and
            // then gets the default handling.
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
                if (!PriceGridKeys::deleteAllowed(column))
                    return true;
                Q_EMIT m_grid->edited();
                return QStyledItemDelegate::eventFilter(watched, event);
            }
            // Typing replaces the selection, so the rule sees the text without it. For example,
            // with "12,5" held and ",5" selected, a typed "," sees "12" and passes.
            QString current = editor->text();
            if (editor->hasSelectedText())
                current.remove(editor->selectionStart(), editor->selectedText().size());
            if (m_grid->filterKey(key, column, current))
                return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    PriceGrid *m_grid;
};

} // namespace

PriceGridModel::PriceGridModel(QObject *parent) : QAbstractTableModel(parent) {}

// A new reading starts inside a model reset so views drop their indexes. m_released turns false so
// rowCount() reports rows again, and m_failed is cleared so a page that failed before may be tried
// again.
void PriceGridModel::setKeys(std::vector<PriceTable::Key> keys)
{
    beginResetModel();
    m_keys = std::move(keys);
    m_released = false;
    m_pages.clear();
    m_typed.clear();
    dropHeld();
    m_failed = false;
    endResetModel();
}

// Swapping with an empty vector gives the keys' memory back, where clear() would keep the
// capacity. rowCount() stays 0 until setKeys().
void PriceGridModel::release()
{
    beginResetModel();
    std::vector<PriceTable::Key>().swap(m_keys);
    m_released = true;
    m_pages = {};
    m_typed = {};
    dropHeld();
    m_failed = false;
    endResetModel();
}

// Three keys give 3 rows, no keys give 1 placeholder row, and after release() there are 0.
int PriceGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_released)
        return 0;
    return m_keys.empty() ? 1 : int(m_keys.size()); // one empty row for an empty list
}

// Page p covers rows p*250 up to p*250+249. With 600 keys, page 2 starts at row 500 and reads
// min(250, 100) = 100 units. The loader must return exactly that many units, or the read counts as
// failed. Eviction scans at most kKeptPages entries for the smallest clock stamp before the new
// page goes in.
bool PriceGridModel::readPage(int page) const
{
    if (m_failed || !m_loader)
        return false;
    const int from = page * kPageRows;
    const int count = std::min(kPageRows, int(m_keys.size()) - from);
    Page read;
    QString error;
    if (!m_loader(m_keys.data() + from, count, &read.units, &error) || read.units.size() != count) {
        m_failed = true; // not again for every cell painted; a new reading tries again
        Q_EMIT readFailed(error);
        return false;
    }
    read.used = ++m_clock;
    if (m_pages.size() >= kKeptPages) {
        auto oldest = m_pages.begin();
        for (auto it = m_pages.begin(); it != m_pages.end(); ++it)
            if (it->used < oldest->used)
                oldest = it;
        m_pages.erase(oldest);
    }
    m_pages.insert(page, std::move(read));
    return true;
}

// Rows outside the keys, including the placeholder row of an empty list, have no unit. The held
// block is checked first, so a walk over held rows neither reads nor evicts pages. Row 612 is page
// 2, place 112. Every access restamps the page for the eviction order. The pointer lies inside a
// kept page, and a later read may evict that page, so callers use it at once.
const PriceTable::Unit *PriceGridModel::unitAt(int row) const
{
    if (row < 0 || row >= int(m_keys.size()))
        return nullptr;
    if (row >= m_heldFrom && row - m_heldFrom < m_held.size())
        return &m_held.at(row - m_heldFrom);
    const int page = row / kPageRows;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        if (!readPage(page))
            return nullptr;
        it = m_pages.find(page);
    }
    it->used = ++m_clock;
    return &it->units.at(row % kPageRows);
}

// from = 240 and count = 20 give end = 260, so pages 0 and 1 are read if they are not already
// kept. The loop stops at the first failed read.
bool PriceGridModel::load(int from, int count) const
{
    const int end = std::min(from + count, int(m_keys.size()));
    for (int page = std::max(0, from) / kPageRows; page * kPageRows < end; ++page) {
        if (!m_pages.contains(page) && !readPage(page))
            return false;
    }
    return true;
}

// The old block goes first, so a failed hold leaves nothing held. from = -5 becomes 0, a count
// that runs past the last key is shortened, and a count of 0 or less holds nothing and succeeds.
// The whole range is read with one loader call. m_failed keeps readFailed() to one emission per
// reading.
bool PriceGridModel::hold(int from, int count)
{
    dropHeld();
    from = std::max(0, from);
    count = std::min(count, int(m_keys.size()) - from);
    if (count <= 0)
        return true;
    QString error;
    QList<PriceTable::Unit> units;
    if (m_failed || !m_loader || !m_loader(m_keys.data() + from, count, &units, &error) || units.size() != count) {
        if (!m_failed) {
            m_failed = true;
            Q_EMIT readFailed(error);
        }
        return false;
    }
    m_held = std::move(units);
    m_heldFrom = from;
    return true;
}

// An empty block with start 0 fails unitAt()'s range test for every row.
void PriceGridModel::dropHeld()
{
    m_held = {};
    m_heldFrom = 0;
}

// Columns 0 to 4 are the names. From column 5 on, each column is a figure offset by 5: column 5 is
// figure 0 and column 6 is figure 1. A unit that cannot be read, or has found unset, shows empty.
// Figure text is rebuilt from hundredths on every call.
QString PriceGridModel::listedText(int row, int column) const
{
    const PriceTable::Unit *unit = unitAt(row);
    if (!unit || !unit->found)
        return {};
    switch (column) {
    case 0: return unit->kategori;
    case 1: return unit->kodeBarang;
    case 2: return unit->namaBarang;
    case 3: return unit->merk;
    case 4: return unit->satuan;
    default: break;
    }
    const int figure = column - 5;
    if (figure < 0 || figure >= PriceTable::FigureCount)
        return {};
    return PriceTable::cellText(PriceTable::Figure(figure), PriceTable::dbText(unit->hundredths[figure]));
}

// A typed row's own texts take precedence over what the page lists.
QString PriceGridModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    const auto typed = m_typed.constFind(row);
    if (typed != m_typed.cend())
        return typed->texts[column];
    return listedText(row, column);
}

// The first edit of a row copies every column's listed text, the five names and each figure's
// server text. That keeps what the row was listed with even after its page is evicted, and the
// save compares against those copies. Only then is the edited column overwritten, and only that
// one cell is reported changed.
void PriceGridModel::setText(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    auto typed = m_typed.find(row);
    if (typed == m_typed.end()) {
        Typed fresh;
        for (int c = 0; c < columnCount() && c < int(fresh.texts.size()); ++c)
            fresh.texts[c] = listedText(row, c);
        for (int c = 0; c < int(fresh.names.size()); ++c)
            fresh.names[c] = listedText(row, c);
        if (const PriceTable::Unit *unit = unitAt(row); unit && unit->found)
            for (int f = 0; f < PriceTable::FigureCount; ++f)
                fresh.listed[f] = PriceTable::dbText(unit->hundredths[f]);
        typed = m_typed.insert(row, fresh);
    }
    typed->texts[column] = text;
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

// m_typed has no order, so the rows are sorted into grid order. Typed rows {7, 2} give rows 2 then
// 7, numbered 3 and 8. Cells come from columns 5 onward, one per figure.
PriceGridModel::Pending PriceGridModel::pending() const
{
    QList<int> rows;
    for (auto it = m_typed.cbegin(); it != m_typed.cend(); ++it)
        if (it.key() < int(m_keys.size())) // not the empty row of an empty list
            rows << it.key();
    std::sort(rows.begin(), rows.end());
    Pending pending;
    for (int r : std::as_const(rows)) {
        const Typed &typed = m_typed[r];
        PriceTable::Row row;
        row.idTypeBarang = m_keys[r].idTypeBarang;
        row.idSatuan = m_keys[r].idSatuan;
        row.kategori = typed.names[0];
        row.kodeBarang = typed.names[1];
        row.namaBarang = typed.names[2];
        row.merk = typed.names[3];
        row.satuan = typed.names[4];
        row.figures = typed.listed;
        std::array<QString, PriceTable::FigureCount> cells;
        for (int f = 0; f < PriceTable::FigureCount; ++f)
            cells[f] = typed.texts[5 + f];
        pending.rows << row;
        pending.cells << cells;
        pending.numbers << r + 1;
    }
    return pending;
}

// Numbers go back to rows by subtracting 1, and rows no longer typed are skipped. Each saved cell
// becomes the row's listed server text, read as zero when it cannot be parsed. A later save then
// compares against what was written, and the typed texts stay as they are.
void PriceGridModel::markSaved(const Pending &saved)
{
    for (int i = 0; i < saved.numbers.size(); ++i) {
        auto typed = m_typed.find(saved.numbers[i] - 1);
        if (typed == m_typed.end())
            continue;
        for (int f = 0; f < PriceTable::FigureCount; ++f)
            typed->listed[f] = NumberText::parseOrZero(saved.cells[i][f]).toDbText();
    }
}

// Columns 0 to 3 align left and every later column aligns right.
QVariant PriceGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (index.column() <= 3 ? Qt::AlignLeft : Qt::AlignRight));
    return {};
}

// Only EditRole is taken. It reports success even for a cell setText() ignores.
bool PriceGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

QVariant PriceGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return {};
}

// Every cell can be edited. Refusing keys in columns 2 and 3 is left to the key rule.
Qt::ItemFlags PriceGridModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// The model is parented to the view. Any key press may open an editor, but keyPressEvent() runs
// the key rule before QTableView opens one.
PriceGrid::PriceGrid(QWidget *parent) : QTableView(parent), m_model(new PriceGridModel(this))
{
    setObjectName(QStringLiteral("Grid"));
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(9);
    setFont(bold);
    setStyleSheet(QStringLiteral(
        "QTableView { gridline-color: #808080; alternate-background-color: #eef4ff; background: #fffbea; color: black; }"
        "QTableView::item:selected { background: palette(highlight); color: white; }"
        "QHeaderView::section { background: palette(highlight); color: white; font-weight: bold; "
        "border: 1px solid #808080; }"));
}

// Only an event carrying exactly one printable character or a backspace is ruled on; arrows,
// Enter, Esc and Tab go on untouched. A refused key is swallowed. A key the rule changes is
// swallowed and replaced by a new key event with the changed character, sent to the focus widget
// (the open editor, or else the grid). For example, "." typed into "12" arrives as ",".
bool PriceGrid::filterKey(QKeyEvent *event, int column, const QString &current)
{
    const QString text = event->text();
    if (text.size() != 1 || (!text.at(0).isPrint() && text.at(0) != QLatin1Char('\b')))
        return false; // keys without a character (arrows, Enter, Esc) move or close
    const QChar key = text.at(0);
    if (key == QLatin1Char('\t'))
        return false;
    const QChar passed = PriceGridKeys::filter(column, current, key);
    if (passed.isNull())
        return true;
    Q_EMIT edited();
    if (passed != key) {
        // "." arrives as ",".
        QKeyEvent replaced(event->type(), Qt::Key_Comma, event->modifiers(), QString(passed));
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : this, &replaced);
        return true;
    }
    return false;
}

void PriceGrid::noteEditor(int row, int column)
{
    m_lastRow = row;
    m_lastColumn = column;
}

// Only an editor inside the viewport that holds the focus is committed. It is then closed with
// NoHint, so the current cell does not move, and pending() afterwards sees its text.
void PriceGrid::finishEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = QApplication::focusWidget();
    if (editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void PriceGrid::setCurrentCell(int row, int column)
{
    setCurrentIndex(m_model->index(row, column));
}

// With no editor open, Delete clears an allowed cell and emits edited(). It is swallowed in every
// column, so it never reaches QTableView. Arrows and other keys without a printable character go
// straight to QTableView.
void PriceGrid::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex index = currentIndex();
    if (index.isValid() && state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            if (PriceGridKeys::deleteAllowed(index.column())) {
                m_model->setText(index.row(), index.column(), QString());
                Q_EMIT edited();
            }
            return;
        }
        if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
            // Typing over a cell replaces its text, so the rule sees it empty.
            if (filterKey(event, index.column(), QString()))
                return;
        }
    }
    QTableView::keyPressEvent(event);
}

void PriceGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // The editor taking the focus is still editing its own cell.
    if (state() != QAbstractItemView::EditingState)
        reformatLastPrice();
}

// The first current cell has no valid previous cell, so nothing is reformatted.
void PriceGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (previous.isValid() && current != previous)
        reformatLastPrice();
}

// Only columns 5 and 6, the purchase and sale prices, are rewritten. Grouping dots are removed
// before the text is formatted again as money. This goes through setText(), so the row becomes a
// typed row even if the text was only visited.
void PriceGrid::reformatLastPrice()
{
    if (m_lastColumn != 5 && m_lastColumn != 6)
        return;
    if (m_lastRow >= 0 && m_lastRow < m_model->rowCount())
        m_model->setText(m_lastRow, m_lastColumn,
                         NumberText::FormatUang(NumberText::HapusTitik(m_model->text(m_lastRow, m_lastColumn))));
}
