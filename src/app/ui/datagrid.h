#pragma once

#include "sqlstatement.h"

#include <QAbstractTableModel>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include <QPointer>

#include <functional>
#include <optional>

// The longest text a kind of column must show whole: an item code (20
// characters), an amount, a quantity, a date with its time. Free text
// (names, remarks) may be cut and is widened by the user.
enum class ColumnText { Free, Code, Amount, Quantity, DateTime };

// The width a grid column needs so that its caption and the longest text
// of its kind show whole, or `stated` where that is wider. One rule for
// every list grid, applied when its columns are set, so a list fits the
// shop's 1366 x 768 screen without the window stating font-dependent
// pixel widths; the user may still drag any column wider.
int wholeColumnWidth(const QTableView *grid, int section, ColumnText kind, int stated);

// One column of a grid: the field it shows (matched ignoring case), its
// title, width, visibility and how a value becomes text.
struct GridColumn {
    QString field;
    QString title;
    int width = 100;
    bool visible = true;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::function<QString(const QVariant &)> format; // none: the value's own text
    ColumnText kind = ColumnText::Free;

    static GridColumn text(const QString &field, const QString &title, int width = 100);
    // An item or partner code, shown whole.
    static GridColumn code(const QString &field, const QString &title, int width = 90);
    // A date (with its time where it has one), shown whole.
    static GridColumn dateTime(const QString &field, const QString &title, int width = 105);
    // Right-aligned with FormatUang / FormatAngka over the plain number text.
    static GridColumn money(const QString &field, const QString &title, int width = 100);
    static GridColumn number(const QString &field, const QString &title, int width = 80);
};

// Shows chosen fields of a query result in the grid's own column order.
class GridColumnsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridColumnsModel(QSqlQueryModel *source, QObject *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    void remap();
    QSqlQueryModel *m_source;
    QList<GridColumn> m_columns;
    QList<int> m_sourceColumn; // -1: the field is not in the result
};

// The read-only list grid every window uses: rows of one query, whole-row
// selection, one wheel notch moves one record.
//
// While its window is hidden the grid holds no rows: once the window closed
// it keeps its statement (with the values bound, so the user's key words and
// filters as they were), its current row, record and scroll position, and
// gives the rows back. When the window is shown again and has not opened the
// grid itself by then (most windows open their lists again at every
// showing), the grid runs the kept statement again and returns to that
// record (by its first field where the rows moved) and scroll position. Read
// while released, currentRow(), currentRecord(), currentValue(), isEmpty()
// answer what the grid held; record(), rowCountAll(), findRow(),
// setCurrentRow(), moveBy() and sourceModel() read the rows again first.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    QList<GridColumn> columns() const { return m_columns->columns(); }

    // Runs the statement and shows its rows; the current row becomes the
    // first. False on error (the grid is then closed), text in errorText().
    bool open(SqlStatement &statement);
    void close();
    bool isOpen() const { return m_open; }
    QString errorText() const { return m_error; }

    // Row count with every row fetched.
    int rowCountAll();
    bool isEmpty() const { return !m_open || (m_released ? m_keptRows == 0 : m_source->rowCount() == 0); }

    int currentRow() const;
    void setCurrentRow(int row);       // clamped to the rows there are
    void moveBy(int rows);             // clamped
    QSqlRecord currentRecord() const;
    QVariant currentValue(const QString &field) const;
    QSqlRecord record(int row) const;

    // The first row from `from` on whose field equals value; -1 when none.
    int findRow(const QString &field, const QVariant &value, int from = 0,
                Qt::CaseSensitivity cs = Qt::CaseInsensitive);

    // The rows, read again first when released.
    QSqlQueryModel *sourceModel() const;

    // Whether the rows were given back while the window is hidden.
    bool isReleased() const { return m_released; }
    // Gives the rows back now, keeping the statement and position (done by
    // itself once the window closed).
    void releaseRows();
    // Reads the kept statement's rows again when released; false when that
    // failed (the grid is then closed, the text in errorText()).
    bool readAgain();
    // The statement of the rows shown (bound as run), null when closed: the
    // benchmark runs it bare.
    SqlStatement *keptStatement() { return m_statement ? &*m_statement : nullptr; }
    // A grid whose rows its window reads while hidden keeps them.
    void setKeepsRowsWhileHidden(bool keeps) { m_keepsRows = keeps; }

Q_SIGNALS:
    void currentRowChanged(int row);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void takeResult();
    void restorePosition();

    QSqlQueryModel *m_source;
    GridColumnsModel *m_columns;
    bool m_open = false;
    QString m_error;

    // The statement the rows came from, without its result.
    std::optional<SqlStatement> m_statement;
    QPointer<QWidget> m_window;
    bool m_keepsRows = false;
    bool m_released = false;
    bool m_releasePosted = false;
    // What the grid showed when it gave its rows back.
    int m_keptRow = -1;
    int m_keptRows = 0;
    int m_keptScroll = 0;
    QSqlRecord m_keptRecord;
};

// Up and Down move the grid by one record, PgUp and PgDn by ten, for the
// windows whose list follows these keys from any field. True when the key
// was one of them.
bool moveByNavigationKey(DataGrid *grid, const QKeyEvent *event);

// The look every list grid shares: whole rows selected one at a time, not
// editable in place, alternating rows, slim row headers.
void styleListGrid(QTableView *grid);

// One wheel step moves the grid's current record by one: a positive delta
// (away from the user) to the previous record, a negative one to the next.
// A delta of 0, or a grid without rows, does nothing.
void gridMouseWheel(DataGrid *grid, int delta);
