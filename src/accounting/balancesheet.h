#pragma once

#include "decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The monthly balance sheet (table Neraca) without widgets: its lines as
// the chart of accounts gives them, the amounts stored for a month, the
// totals and the month's replace.
//
// A line is one account that stands alone (group "00000", Grup "0", ID its
// IDPerkiraan) or one balance-sheet group (Grup "1", ID its IDIndukNeraca)
// for all its accounts of that place. Within a place ("1" current assets,
// "2" non-current assets, "3" liabilities: MasterPerkiraan.TampilNeraca)
// the lines are ordered by account number, a group placed by the smallest
// number of its accounts there.
//
// The asset side holds each line once: a group with accounts among both
// current and non-current assets stands among the current assets only
// (its amount is one stored row of the side, Jenis "1").
namespace BalanceSheet {

inline QString currentAssetsHeading() { return QStringLiteral("Aktiva Lancar"); }
inline QString nonCurrentAssetsHeading() { return QStringLiteral("Aktiva Tidak Lancar"); }

struct Line
{
    bool group = false; // Grup "1"
    QString id;         // IDPerkiraan (as text) or IDIndukNeraca
    QString name;       // NamaPerkiraan or the group's name
    QString number;     // the NomorPerkiraan that places the line
};

// A row of one side as the window shows it: a heading (asset side only)
// or a line with the amount cell's text.
struct Row
{
    bool heading = false;
    Line line;      // the heading's text in line.name
    QString amount; // cell text: "1.500.000,00", typed "1500000", empty
};

struct Sheet
{
    // "Aktiva Lancar", the current assets, "Aktiva Tidak Lancar", the
    // non-current assets.
    QList<Row> assets;
    // The liabilities and equity, no heading.
    QList<Row> liabilities;
};

// The line list of place `category` (1, 2 or 3), with the columns Grup,
// ID, NamaPerkiraan (the group's name for a group line), NoMorPerkiraan
// and TampilNeraca, ordered as shown; placeholder :kategori. Safe under
// ONLY_FULL_GROUP_BY. The printed lists are built on it.
QString linesSql();

std::optional<QList<Line>> lines(const QSqlDatabase &db, int category, QString *error);

// The sheet of a month: every line with its stored amount as FormatUang
// text, "0,00" for a line without a stored row.
std::optional<Sheet> load(const QSqlDatabase &db, int year, int month, QString *error);

// The total of a side: the amount cells that are neither empty nor "0,00",
// headings left out. A cell that is no number adds nothing here (saving
// refuses it).
Decimal total(const QList<Row> &rows);

struct SaveResult
{
    bool ok = false;
    QString error;     // the reason, for the line after the window's failure text
    bool assets = true; // where the cell that is no number lies
    int row = -1;       // -1: not a cell's fault
};

// Replaces the month (both sides) with the sheet's lines in one
// transaction: an empty cell is stored as 0, headings are skipped. A cell
// that is no number refuses the save before anything is written; any
// server error rolls back. The stored month is unchanged on failure.
SaveResult save(const QSqlDatabase &db, int year, int month, const Sheet &sheet);

} // namespace BalanceSheet
