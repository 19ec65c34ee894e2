/*
 * Shows one side of a balance sheet as a two-column table in which only the amounts can be edited.
 * NeracaModel holds the rows. TrackingDelegate records the editor the view opens in
 * NeracaGrid::m_editor and reports every keystroke through setTyping, so rowsAsTyped() can give
 * totals before the edit is committed. commitEdit() pushes the editor's text through setData,
 * which stores it and clears the typing state. Both paths emit amountEdited.
 */
#include "neracagrid.h"

#include "numbertext.h"

#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

enum { NameColumn = 0, AmountColumn = 1 };

// Remembers the open editor so that a save or a print can commit it, and
// tells the model what is typed in it.
class TrackingDelegate : public QStyledItemDelegate
{
public:
    // m_editor refers to the grid's own QPointer. The grid creates the delegate as its child,
    // which keeps that reference valid for the delegate's lifetime.
    TrackingDelegate(QPointer<QWidget> &editor, NeracaModel *model, QObject *parent)
        : QStyledItemDelegate(parent), m_editor(editor), m_model(model)
    {
        // When any editor closes, the typing state is cleared, so rowsAsTyped() falls back to the
        // stored amounts.
        connect(this, &QAbstractItemDelegate::closeEditor, model, [model] { model->setTyping(-1, {}); });
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_editor = editor;
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            const int row = index.row();
            NeracaModel *model = m_model;
            // The row is captured when the editor is created, and each text edit reports the
            // editor's full text for that row.
            connect(line, &QLineEdit::textEdited, model,
                    [model, row](const QString &text) { model->setTyping(row, text); });
        }
        return editor;
    }

private:
    QPointer<QWidget> &m_editor;
    NeracaModel *m_model;
};

} // namespace

NeracaModel::NeracaModel(QObject *parent) : QAbstractTableModel(parent) {}

void NeracaModel::setRows(const QList<BalanceSheet::Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    m_typingRow = -1;
    endResetModel();
}

QList<BalanceSheet::Row> NeracaModel::rowsAsTyped() const
{
    QList<BalanceSheet::Row> rows = m_rows;
    // The typed text replaces a stored amount only when the typing row is within range.
    if (m_typingRow >= 0 && m_typingRow < rows.size())
        rows[m_typingRow].amount = m_typingText;
    return rows;
}

void NeracaModel::setTyping(int row, const QString &text)
{
    m_typingRow = row;
    m_typingText = text;
    Q_EMIT amountEdited();
}

int NeracaModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int NeracaModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant NeracaModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const BalanceSheet::Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == NameColumn ? row.line.name : row.amount;
    case Qt::EditRole:
        // The editor opens on the amount without its "." separators, while the display shows the
        // stored text unchanged.
        return index.column() == NameColumn ? row.line.name : NumberText::HapusTitik(row.amount);
    case Qt::TextAlignmentRole:
        return index.column() == AmountColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::FontRole:
        if (row.heading) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

bool NeracaModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_rows[index.row()].amount = value.toString();
    // The stored amount now holds the typed text, so the typing overlay is dropped.
    m_typingRow = -1;
    Q_EMIT dataChanged(index, index);
    Q_EMIT amountEdited();
    return true;
}

Qt::ItemFlags NeracaModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the amount cells of non-heading rows are editable. setData relies on this check to
    // refuse every other cell.
    if (index.isValid() && index.column() == AmountColumn && !m_rows.at(index.row()).heading)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant NeracaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == NameColumn ? QStringLiteral("Nama Perkiraan") : QStringLiteral("Jumlah");
    return QAbstractTableModel::headerData(section, orientation, role);
}

NeracaGrid::NeracaGrid(QWidget *parent) : QTableView(parent), m_model(new NeracaModel(this))
{
    setModel(m_model);
    setItemDelegate(new TrackingDelegate(m_editor, m_model, this));
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    setColumnWidth(AmountColumn, 140);
}

void NeracaGrid::commitEdit()
{
    // The QPointer turns null if the editor has been deleted, so a commit with no open editor does
    // nothing.
    if (QWidget *editor = m_editor) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_editor = nullptr;
    }
}

// The cursor is placed on the amount column, so that with the AnyKeyPressed trigger, typing starts
// editing the amount.
void NeracaGrid::setCurrentRow(int row) { setCurrentIndex(m_model->index(row, AmountColumn)); }
