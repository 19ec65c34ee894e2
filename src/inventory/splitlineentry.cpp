/*
 * Builds the line entry for split notes: a code field that keeps the focus, a grid over its own
 * SplitLineModel, and a hint label, and it routes the code field's keys to the line actions. An
 * item reaches a line in one of two ways: by typing its code, where lookUpCode asks a chooser when
 * several splittable items share the code, or through the item search in searchItem. Both paths
 * end in addLineFor, which loads the item's units and passes them to the shared detail dialog, and
 * that dialog writes into the model. Edit and delete act on the grid's current line. Each action
 * gives the focus back to the code field, so the next key lands there.
 */
#include "splitlineentry.h"

#include "datagrid.h"
#include "formcaribarang.h"
#include "formdetailitempecah.h"
#include "formitemkembarpecah.h"
#include "formupdateitempecah.h"
#include "itemunits.h"
#include "messages.h"
#include "numberedits.h"
#include "runstatement.h"
#include "session.h"
#include "sharedwindow.h"
#include "splitlinemodel.h"
#include "splitstore.h"
#include "windowkeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

SplitLineEntry::SplitLineEntry(QWidget *window, const QList<QKeySequence> &searchKeys)
    : QWidget(window), m_lines(new SplitLineModel(this)), m_code(new QLineEdit(this)), m_grid(new QTableView(this))
{
    m_code->setObjectName(QStringLiteral("EditKode"));
    limitTyping(m_code, 20);
    // The filter on the code field is what turns Enter, Ctrl+Enter, Ctrl+Del and the arrow and
    // page keys into line actions; without it the line edit would handle them itself.
    m_code->installEventFilter(this);

    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_lines);
    styleListGrid(m_grid);
    // The code field keeps the focus: the grid's keys work from there.
    m_grid->setFocusPolicy(Qt::NoFocus);
    // A field whose model title is empty stays hidden. The ids and the category are still held in
    // the model's columns.
    for (int f = 0; f < SplitLineModel::FieldCount; ++f)
        m_grid->setColumnHidden(f, !SplitLineModel::isShown(SplitLineModel::Field(f)));
    m_grid->setColumnWidth(SplitLineModel::NamaBarang, 320);
    m_grid->setColumnWidth(SplitLineModel::Satuan, 100);
    m_grid->setColumnWidth(SplitLineModel::SatuanPecah, 100);
    // A press still moves the grid's current row, and the focus then goes straight back to the
    // code field so its keys keep working.
    connect(m_grid, &QAbstractItemView::pressed, this, [this] { focusCode(); });
    // After each put or quantity change, the stored line becomes the current row, so a following
    // Ctrl+Enter acts on it.
    connect(m_lines, &SplitLineModel::lineStored, this, [this](int row) { m_grid->selectRow(row); });
    // After a removal, the row that took the removed one's place is selected. When the last row
    // was removed, the new last row is selected instead: removing row 4 of rows 0..4 leaves 4
    // rows, and min(4, 3) selects row 3. When no lines remain, nothing is selected.
    connect(m_lines, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first) { if (!m_lines->isEmpty()) m_grid->selectRow(std::min(first, m_lines->count() - 1)); });

    auto *hint = new QLabel(QStringLiteral("Untuk Hapus Item tekan [Ctrl+DEL],  untuk Edit Item tekan [Ctrl+ENTER],  "
                                           "untuk cari item tekan [F3 / F5]"), this);
    hint->setObjectName(QStringLiteral("LabelPetunjuk"));

    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("ID#"), this));
    codeRow->addWidget(m_code, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(codeRow);
    layout->addWidget(m_grid, 1);
    layout->addWidget(hint);

    for (const QKeySequence &key : searchKeys)
        bindKey(window, key, [this] { searchItem(); });
}

// If the grid has no valid current index, or the index points past the end, this falls back to row
// 0. It gives -1 only when there are no lines, so edit and delete act on the first line when
// nothing is selected.
int SplitLineEntry::currentLine() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() && i.row() < m_lines->count() ? i.row() : (m_lines->isEmpty() ? -1 : 0);
}

// The early return keeps std::clamp's bounds in order, since an empty list would give an upper
// bound of -1. For example, at row 20 of 25 lines, Page Down gives 30, which is clamped to 24.
void SplitLineEntry::moveBy(int rows)
{
    if (m_lines->isEmpty())
        return;
    m_grid->selectRow(std::clamp(currentLine() + rows, 0, m_lines->count() - 1));
}

void SplitLineEntry::focusCode()
{
    m_code->setFocus();
}

void SplitLineEntry::clear()
{
    m_lines->clear();
    m_code->clear();
    focusCode();
}

// A blank code or a failed statement adds nothing. A code that is not found leaves the typed text
// in place so it can be corrected.
void SplitLineEntry::lookUpCode()
{
    const QString code = m_code->text().trimmed();
    if (code.isEmpty())
        return;
    SqlStatement st(Session::db(), SplitQueries::splittableByCodeSql());
    st.bind(QStringLiteral("KodeBarang"), code);
    if (!runOrShow(st))
        return;
    QSqlQuery &q = st.query();
    if (!q.next())
        return; // not found (or not splittable): nothing happens
    std::optional<SplitItem> item = SplitItem{q.value(QStringLiteral("IDTypeBarang")).toInt(),
                                              q.value(QStringLiteral("Kategori")).toString(),
                                              q.value(QStringLiteral("TypeBarang")).toString()};
    // A second row means the code is shared, so the chooser's answer replaces the first row. A
    // cancelled choice (nullopt) adds no line.
    if (q.next())
        item = sharedWindow<TFormItemKembarPecah>().choose(code);
    if (item)
        addLineFor(*item);
    focusCode();
}

// The chosen id is read again to get the item's category and type. `failed` separates a statement
// error from an id that no longer exists.
void SplitLineEntry::searchItem()
{
    TFormCariBarang &finder = sharedWindow<TFormCariBarang>();
    if (finder.choose(m_code)) {
        bool failed = false;
        QString error;
        const std::optional<SplitItem> item =
            SplitQueries::item(Session::db(), finder.chosenItemId().toInt(), &failed, &error);
        if (failed)
            messages().error(error);
        else if (!item)
            messages().error(QStringLiteral("Kode barang tidak ditemukan"));
        else
            addLineFor(*item);
    }
    focusCode();
}

// Three cases stop here, each with its own message: a failed load (nullopt), an item with no
// units, and an item with a single unit, which has nothing to split into. The code field is
// cleared only when the dialog adds a line, so a cancelled dialog keeps the typed code.
void SplitLineEntry::addLineFor(const SplitItem &item)
{
    QString error;
    const auto units = ItemUnits::load(Session::db(), item.idTypeBarang, &error);
    if (!units) {
        messages().error(error);
        return;
    }
    if (units->isEmpty()) {
        messages().error(QStringLiteral("Kode barang tidak ditemukan"));
        return;
    }
    if (units->size() < 2) {
        messages().error(QStringLiteral("Barang ini tidak dapat dipecah karena hanya memiliki 1 satuan!"));
        return;
    }
    if (sharedWindow<TFormDetailItemPecah>().addTo(m_lines, item, *units))
        m_code->clear();
    focusCode();
}

// The row is -1 only when the list is empty, and then no dialog opens.
void SplitLineEntry::editCurrentLine()
{
    const int row = currentLine();
    if (row >= 0)
        sharedWindow<TFormUpdateItemPecah>().editLine(m_lines, row);
    focusCode();
}

// After confirmation, the removal's rowsRemoved signal reselects a neighbouring row through the
// constructor's handler.
void SplitLineEntry::deleteCurrentLine()
{
    const int row = currentLine();
    if (row >= 0 && messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        m_lines->removeLine(row);
    focusCode();
}

// The keypad modifier is dropped so that keypad Enter counts the same as Return. Plain Enter looks
// up a code only when it comes from the code field. The arrow and page keys move the lines
// whichever object is watched. Any other key goes on to the base filter unconsumed.
bool SplitLineEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool lineKey = modifiers == Qt::ControlModifier && (enter || key->key() == Qt::Key_Delete);
    // ShortcutOverride arrives before KeyPress. Accepting it for Ctrl+Enter and Ctrl+Del keeps the
    // line edit from using them as its own editing shortcuts, so they come back as a KeyPress
    // handled below.
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+Del would delete a word in the code field: the lines take it.
        if (lineKey) {
            event->accept();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (lineKey) {
        if (enter)
            editCurrentLine();
        else
            deleteCurrentLine();
        return true;
    }
    if (modifiers == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (watched == m_code) {
                lookUpCode();
                return true;
            }
            break;
        case Qt::Key_Up: moveBy(-1); return true;
        case Qt::Key_Down: moveBy(1); return true;
        case Qt::Key_PageUp: moveBy(-10); return true;
        case Qt::Key_PageDown: moveBy(10); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
