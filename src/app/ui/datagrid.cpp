/*
 * Defines grid columns, a table model that maps those columns onto named fields of a
 * QSqlQueryModel, and DataGrid, a table view that runs a SqlStatement into that model. DataGrid
 * keeps the executed statement. When its top window is hidden, it frees the rows, remembering the
 * current row, its record and the scroll position. Any accessor that needs rows first calls
 * readAgain(), which runs the statement again and restores the position, matched by the first
 * field's value. Helper functions move the current row in fixed steps for wheel and navigation
 * keys.
 */
#include "datagrid.h"

#include "hiddenmemory.h"
#include "numbertext.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QKeyEvent>
#include <QStyle>
#include <QSqlError>
#include <QWheelEvent>

#include <algorithm>

GridColumn GridColumn::text(const QString &field, const QString &title, int width)
{
    GridColumn c;
    c.field = field;
    c.title = title;
    c.width = width;
    return c;
}

GridColumn GridColumn::code(const QString &field, const QString &title, int width)
{
    // Every factory starts from text() and changes only the kind, alignment or format; DataGrid
    // later widens the stated width through wholeColumnWidth().
    GridColumn c = text(field, title, width);
    c.kind = ColumnText::Code;
    return c;
}

GridColumn GridColumn::dateTime(const QString &field, const QString &title, int width)
{
    GridColumn c = text(field, title, width);
    c.kind = ColumnText::DateTime;
    return c;
}

GridColumn GridColumn::money(const QString &field, const QString &title, int width)
{
    GridColumn c = text(field, title, width);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.kind = ColumnText::Amount;
    // Money and number cells show formatted text rather than the raw database value.
    c.format = [](const QVariant &v) { return NumberText::moneyTextFromDb(v); };
    return c;
}

GridColumn GridColumn::number(const QString &field, const QString &title, int width)
{
    GridColumn c = text(field, title, width);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.kind = ColumnText::Quantity;
    c.format = [](const QVariant &v) { return NumberText::numberTextFromDb(v); };
    return c;
}

GridColumnsModel::GridColumnsModel(QSqlQueryModel *source, QObject *parent)
    : QAbstractTableModel(parent), m_source(source)
{
    // The source's resets and row inserts are forwarded as this model's own; the reset maps the
    // columns again because a new query may order its fields differently.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        remap();
        endResetModel();
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
    // Rows fetched in batches by the source arrive in the view as inserted rows.
    connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
}

void GridColumnsModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    remap();
    endResetModel();
}

void GridColumnsModel::remap()
{
    m_sourceColumn.clear();
    const QSqlRecord rec = m_source->record();
    for (const GridColumn &c : m_columns) {
        int found = -1;
        // Field names are matched ignoring case, and the first match wins; a column with an empty
        // field or no match maps to -1 and shows nothing.
        for (int i = 0; !c.field.isEmpty() && i < rec.count(); ++i) {
            if (rec.fieldName(i).compare(c.field, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        }
        m_sourceColumn << found;
    }
}

int GridColumnsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_source->rowCount();
}

int GridColumnsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridColumnsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return {};
    const GridColumn &c = m_columns.at(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c.alignment);
    // Apart from alignment, only the display and edit roles answer.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const int src = m_sourceColumn.value(index.column(), -1);
    if (src < 0)
        return {};
    const QVariant v = m_source->data(m_source->index(index.row(), src));
    if (c.format)
        return c.format(v);
    // A null value without a format shows as an empty string instead of an invalid variant.
    return v.isNull() ? QVariant(QString()) : v;
}

QVariant GridColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns.at(section).title;
    // The vertical header shows no row numbers.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return {};
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool GridColumnsModel::canFetchMore(const QModelIndex &parent) const
{
    // Fetching more is passed to the source, so the view pulls rows in batches as it scrolls.
    return !parent.isValid() && m_source->canFetchMore();
}

void GridColumnsModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        m_source->fetchMore();
}

int wholeColumnWidth(const QTableView *grid, int section, ColumnText kind, int stated)
{
    // The longest of each kind: codes are VARCHAR(20), amounts DECIMAL(18,2)
    // reach hundreds of billions, stock figures tens of millions.
    QString longest;
    switch (kind) {
    // A free-text column has no longest sample, so its width comes from the stated width and the
    // caption alone.
    case ColumnText::Free: break;
    case ColumnText::Code: longest = QString(20, QLatin1Char('N')); break;
    case ColumnText::Amount: longest = QStringLiteral("999.999.999.999,99"); break;
    case ColumnText::Quantity: longest = QStringLiteral("99.999.999,99"); break;
    case ColumnText::DateTime: longest = QStringLiteral("30/12/2099 23:59"); break;
    }
    // A cell's text sits between the item view's margins, one on each side,
    // and the grid line.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int text = grid->fontMetrics().horizontalAdvance(longest) + 2 * margin + 1;
    // Never narrower than the stated width or the caption's hint.
    return std::max({stated, text, grid->horizontalHeader()->sectionSizeHint(section)});
}

void styleListGrid(QTableView *grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->setFixedWidth(14);
    grid->horizontalHeader()->setHighlightSections(false);
}

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent), m_source(new QSqlQueryModel(this)), m_columns(new GridColumnsModel(m_source, this))
{
    setModel(m_columns);
    styleListGrid(this);
    // -1 goes out when no row is current.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { Q_EMIT currentRowChanged(current.isValid() ? current.row() : -1); });
}

void DataGrid::setColumns(const QList<GridColumn> &columns)
{
    m_columns->setColumns(columns);
    for (int i = 0; i < columns.size(); ++i) {
        // View column i is GridColumn i of the model; a hidden column still gets its width for
        // when it is shown.
        setColumnHidden(i, !columns.at(i).visible);
        setColumnWidth(i, wholeColumnWidth(this, i, columns.at(i).kind, columns.at(i).width));
    }
}

bool DataGrid::open(SqlStatement &statement)
{
    m_error.clear();
    m_released = false;
    m_keptRecord = QSqlRecord();
    if (!statement.exec()) {
        m_error = statement.errorText();
        // On failure the grid is closed, so no rows from an earlier query stay on view.
        close();
        return false;
    }
    // Kept, with its values bound, to be run again; its result goes to the model.
    m_statement.emplace(std::move(statement));
    takeResult();
    // Handing the query to the model can fail separately from running it; that error is the
    // model's.
    if (m_source->lastError().isValid()) {
        m_error = m_source->lastError().text();
        close();
        return false;
    }
    m_open = true;
    // Maps the columns to this result's fields and applies hidden state and widths again.
    setColumns(m_columns->columns());
    setCurrentRow(0);
    // Watching the top window lets a hide free the rows.
    watchWindow();
    return true;
}

void DataGrid::close()
{
    m_source->clear();
    m_open = false;
    m_released = false;
    m_statement.reset();
    m_keptRecord = QSqlRecord();
}

void DataGrid::takeResult()
{
    // The query is moved into the model, which then owns the result rows.
    m_source->setQuery(std::move(m_statement->query()));
    // The statement holds no result of its own (a moved-from query may not
    // even be looked at).
    m_statement->query() = QSqlQuery();
}

void DataGrid::releaseRows()
{
    // Nothing is freed unless a result is open, not already freed, and a statement is there to run
    // again.
    if (!m_open || m_released || !m_statement)
        return;
    m_keptRow = currentRow();
    // Row, record, row count and scroll position are kept before clearing, so currentRow() and
    // currentRecord() still answer while the rows are freed.
    m_keptRecord = m_keptRow < 0 ? QSqlRecord() : m_source->record(m_keptRow);
    m_keptRows = m_source->rowCount();
    m_keptScroll = verticalScrollBar()->value();
    m_source->clear();
    m_released = true;
    returnFreedMemorySoon();
}

bool DataGrid::readAgain()
{
    // When nothing is freed, this answers whether a result is open without running anything.
    if (!m_released)
        return m_open;
    m_released = false;
    // The kept record is set aside during the rerun and put back only after a successful read, for
    // restorePosition() to match; on failure close() leaves none.
    const QSqlRecord kept = m_keptRecord;
    m_keptRecord = QSqlRecord();
    if (!m_statement->exec()) {
        m_error = m_statement->errorText();
        close();
        return false;
    }
    takeResult();
    if (m_source->lastError().isValid()) {
        m_error = m_source->lastError().text();
        close();
        return false;
    }
    m_keptRecord = kept;
    restorePosition();
    m_keptRecord = QSqlRecord();
    // Read while the window is hidden: given back again once the reader is done.
    if (m_window && !m_window->isVisible() && !m_keepsRows && !m_releasePosted) {
        m_releasePosted = true;
        QTimer::singleShot(0, this, [this] {
            m_releasePosted = false;
            if (m_window && !m_window->isVisible())
                releaseRows();
        });
    }
    return true;
}

void DataGrid::restorePosition()
{
    setColumns(m_columns->columns());
    // With no kept row or an empty result there is no position to restore.
    if (m_keptRow < 0 || m_source->rowCount() == 0)
        return;
    int row = m_keptRow;
    // The rows may have moved meanwhile (a record added or deleted on another
    // workstation): the record shown before, by its first field, where it
    // is still there.
    if (!m_keptRecord.isEmpty()) {
        const QString field = m_keptRecord.fieldName(0);
        const QVariant value = m_keptRecord.value(0);
        // rowCountAll() runs readAgain(), which does nothing here since m_released is already
        // false, and fetches every row. Example: kept row 5 held key "A"; if row 5 now holds "B",
        // the search moves to wherever "A" is; if "A" is gone, row 5 stays.
        const QSqlRecord now = row < rowCountAll() ? m_source->record(row) : QSqlRecord();
        if (now.isEmpty() || now.value(field) != value) {
            // Values are compared as text and case-sensitively, from the first row.
            const int found = findRow(field, value, 0, Qt::CaseSensitive);
            if (found >= 0)
                row = found;
        }
    }
    setCurrentRow(row);
    // The old scroll position comes back first; scrollTo() then brings the current row into view
    // if that position no longer shows it.
    verticalScrollBar()->setValue(m_keptScroll);
    scrollTo(currentIndex());
}

void DataGrid::watchWindow()
{
    QWidget *top = window();
    // Nothing to do when the grid is its own window or already watches this one; otherwise the
    // filter moves from the old window to the new.
    if (top == this || top == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    top->installEventFilter(this);
    returnMemoryOfHiddenWindows();
}

void DataGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // The top window can change after construction, so it is checked again on each show.
    watchWindow();
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && !m_keepsRows) {
        // Only hides made by the program count; spontaneous ones, which come from the window
        // system, keep the rows.
        if (event->type() == QEvent::Hide && !event->spontaneous() && m_open && !m_released && !m_releasePosted) {
            // After the events under way: the code that closed a pick dialog
            // still reads the chosen row.
            m_releasePosted = true;
            QTimer::singleShot(0, this, [this] {
                m_releasePosted = false;
                if (m_window && !m_window->isVisible())
                    releaseRows();
            });
        } else if (event->type() == QEvent::ShowToParent && m_released) {
            // The window's own showing ran and did not open the list again.
            readAgain();
        }
    }
    return QTableView::eventFilter(watched, event);
}

int DataGrid::rowCountAll()
{
    readAgain();
    // Every row is fetched, so callers get the full count and not just the rows fetched so far.
    while (m_source->canFetchMore())
        m_source->fetchMore();
    return m_source->rowCount();
}

QSqlQueryModel *DataGrid::sourceModel() const
{
    // The rows may need reading again even from a const accessor, hence the cast.
    const_cast<DataGrid *>(this)->readAgain();
    return m_source;
}

int DataGrid::currentRow() const
{
    // While the rows are freed, the kept row answers without running the statement.
    if (m_released)
        return m_keptRow;
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DataGrid::setCurrentRow(int row)
{
    readAgain();
    if (isEmpty())
        return;
    // A row at or past the fetched end moves to the last row of the full result, and a negative
    // one moves to 0.
    if (row >= m_source->rowCount())
        row = rowCountAll() - 1;
    row = std::max(0, row);
    int column = 0;
    // The current index goes to the first visible column, or to the last column when every one is
    // hidden.
    while (column < m_columns->columnCount() - 1 && isColumnHidden(column))
        ++column;
    const QModelIndex target = m_columns->index(row, column);
    setCurrentIndex(target);
    selectRow(row);
    scrollTo(target);
}

void DataGrid::moveBy(int rows)
{
    readAgain();
    if (isEmpty())
        return;
    // Steps past the end are clamped by setCurrentRow().
    setCurrentRow(std::max(0, currentRow() + rows));
}

QSqlRecord DataGrid::record(int row) const
{
    // sourceModel() reads the rows again first when they were freed.
    return sourceModel()->record(row);
}

QSqlRecord DataGrid::currentRecord() const
{
    // While the rows are freed, the record kept at release answers.
    if (m_released)
        return m_keptRecord;
    const int row = currentRow();
    return row < 0 ? QSqlRecord() : m_source->record(row);
}

QVariant DataGrid::currentValue(const QString &field) const
{
    const QSqlRecord r = currentRecord();
    const int i = r.indexOf(field);
    return i < 0 ? QVariant() : r.value(i);
}

int DataGrid::findRow(const QString &field, const QVariant &value, int from, Qt::CaseSensitivity cs)
{
    const int rows = rowCountAll(); // read again first when released
    const QString wanted = value.toString();
    // One column read per row, not a copy of the whole record: a walk over a
    // long list of wide rows stays quick.
    const int column = m_source->record().indexOf(field);
    if (column < 0)
        return -1;
    for (int row = std::max(0, from); row < rows; ++row) {
        if (m_source->data(m_source->index(row, column)).toString().compare(wanted, cs) == 0)
            return row;
    }
    return -1;
}

void DataGrid::wheelEvent(QWheelEvent *event)
{
    // The wheel moves the current row instead of scrolling the view, and the event is consumed.
    gridMouseWheel(this, event->angleDelta().y());
    event->accept();
}

void gridMouseWheel(DataGrid *grid, int delta)
{
    if (!grid || delta == 0 || grid->isEmpty())
        return;
    // A positive delta, the wheel turned away from the user, moves up one row; each event moves
    // one row whatever its size.
    grid->moveBy(delta > 0 ? -1 : 1);
}

bool moveByNavigationKey(DataGrid *grid, const QKeyEvent *event)
{
    // Page keys move ten rows; any other key returns false, leaving it to the caller.
    switch (event->key()) {
    case Qt::Key_Up: grid->moveBy(-1); return true;
    case Qt::Key_Down: grid->moveBy(1); return true;
    case Qt::Key_PageUp: grid->moveBy(-10); return true;
    case Qt::Key_PageDown: grid->moveBy(10); return true;
    default: return false;
    }
}
