#pragma once

#include "decimal.h"
#include "ledgerbook.h"
#include "textgrid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One month of a ledger book as the user keeps it: a sheet of text cells,
// row 0 the column titles and rows 1 to 9,999 the entries. No widgets: the
// sheet view shows it, the book windows save and load it, the spreadsheet
// export reads it. Everything a book does differently is in its `Book`.
namespace Ledger {

inline constexpr int kSheetRows = 10000; // row 0 the titles
inline constexpr int kLastRow = kSheetRows - 1;

struct CellPos
{
    int row = 0;
    int column = 0;
    friend bool operator==(const CellPos &, const CellPos &) = default;
};

// A cell the sheet cannot store, with the text to show.
struct Problem
{
    CellPos cell;
    QString message;
};

// One stored row, typed: what a store writes and what it reads back. Values
// are held per sheet column; a column reads as the type of its kind.
class StoredRow
{
public:
    explicit StoredRow(int columns = 0);

    int gridRow = 0; // the sheet row it came from (1 to 9,999); 0 when read
    int order = 0;   // NomorUrut: 1, 2, ... in sheet order
    QDate date;      // the sheet's month with the row's day, always valid

    QString text(int column) const { return m_texts.value(column); }
    Decimal amount(int column) const { return column >= 0 && column < m_amounts.size() ? m_amounts.at(column) : Decimal(); }
    int number(int column) const { return m_numbers.value(column, -1); } // -1: no entry number
    void setText(int column, const QString &text);
    void setAmount(int column, const Decimal &amount);
    void setNumber(int column, int number);

private:
    QStringList m_texts;
    QList<Decimal> m_amounts;
    QList<int> m_numbers;
};

struct StoreRows
{
    QList<StoredRow> rows;
    std::optional<Problem> problem; // set: nothing may be stored
    bool ok() const { return !problem; }
};

class LedgerSheet
{
public:
    explicit LedgerSheet(const Book &book);

    const Book &book() const { return *m_book; }
    int rowCount() const { return kSheetRows; }
    int columnCount() const { return m_book->columnCount(); }

    // The month the sheet holds; days are clamped to it. Starts at the
    // current month. Changing it does not touch the cells.
    void setMonth(int year, int month);
    int year() const { return m_year; }
    int month() const { return m_month; }
    int daysInMonth() const;

    // Row 0 gives the titles, the row-number column "1 ", "2 ", ...
    QString text(int row, int column) const;
    // Puts text into an entry cell as it is (no tidying). Row 0 and the
    // row-number column are not written.
    void setText(int row, int column, const QString &text);
    // Every editable cell of the row blank.
    bool isRowEmpty(int row) const;
    void clear();

    // The editing cycle. beginEdit remembers the cell and takes the "."
    // separators out of a day or amount cell; finishEdit tidies the
    // remembered cell when it is not empty (a day clamped to the month, an
    // amount as money text) and forgets it. A save calls finishEdit first.
    void beginEdit(int row, int column);
    bool isEditing() const { return m_editing; }
    CellPos editedCell() const { return m_edited; }
    void finishEdit();
    // What finishEdit makes of a cell text of the column.
    QString tidied(int column, const QString &text) const;

    // The key filter while typing into a column: the character the cell
    // receives, or a null QChar when the key is refused. `textBefore` is the
    // cell's text the key goes into (without the selection it replaces).
    QChar filterKey(int column, QChar key, const QString &textBefore) const;

    // The book's totals, in the order of its totalColumns: every amount cell
    // of rows 1 to 9,999 that reads as a number.
    QList<Decimal> totals() const;
    QString totalText(int index) const; // money text

    // Insert: the rows from `row` down move one row lower, row 9,999 is
    // lost, `row` becomes empty. Delete: the rows below `row` move up, row
    // 9,999 becomes empty.
    void insertRow(int row);
    void deleteRow(int row);

    // The first row from `fromRow` on whose search columns (in the book's
    // order) hold the text, trimmed and ignoring case; an empty text finds
    // nothing.
    std::optional<CellPos> find(const QString &text, int fromRow = 1) const;

    // The expense book's automatic entry: a wholly empty row entered below
    // a row with an entry number gets the row number and today's day
    // (clamped to the month). True when the row changed.
    bool enterRow(int row, const QDate &today);

    // The rows that pass the book's row test, typed, in sheet order; or the
    // first cell that cannot be stored.
    StoreRows rowsToStore() const;
    // Empties the sheet and writes the rows from row 1 down. Rows beyond
    // 9,999 are left out; answers how many were written.
    int load(const QList<StoredRow> &rows);

    // The sheet for the spreadsheet writer: row 0 the titles, then rows 1
    // to 9,999 as shown.
    Spreadsheet::TextGrid toTextGrid() const;

    // The agent costs export: the total columns summed from row 1 down to
    // the first row without a day, written as money text into that row.
    // Answers the row (0 when every row has a day).
    int putTotalsInFirstRowWithoutDay();

private:
    bool passesRowTest(int row) const;
    int clampDay(int day) const;

    const Book *m_book;
    int m_year;
    int m_month;
    QList<QStringList> m_rows; // kSheetRows rows; a row may hold fewer cells
    bool m_editing = false;
    CellPos m_edited;
    mutable QList<Decimal> m_totals;
    mutable bool m_totalsStale = true;
};

} // namespace Ledger
