#include "pricegrid.h"

#include "numbertext.h"
#include "pricegridkeys.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// The editor of a cell: a line edit whose typed keys pass the same rule.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(PriceGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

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

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *editor = qobject_cast<QLineEdit *>(watched);
        if (editor && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const int column = editor->property("kolom").toInt();
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
                if (!PriceGridKeys::deleteAllowed(column))
                    return true;
                Q_EMIT m_grid->edited();
                return QStyledItemDelegate::eventFilter(watched, event);
            }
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

void PriceGridModel::setRows(QList<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString PriceGridModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
        return {};
    return m_rows[row][column];
}

void PriceGridModel::setText(int row, int column, const QString &text)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
        return;
    m_rows[row][column] = text;
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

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

Qt::ItemFlags PriceGridModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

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

void PriceGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (previous.isValid() && current != previous)
        reformatLastPrice();
}

void PriceGrid::reformatLastPrice()
{
    if (m_lastColumn != 5 && m_lastColumn != 6)
        return;
    if (m_lastRow >= 0 && m_lastRow < m_model->rowCount())
        m_model->setText(m_lastRow, m_lastColumn,
                         NumberText::FormatUang(NumberText::HapusTitik(m_model->text(m_lastRow, m_lastColumn))));
}
