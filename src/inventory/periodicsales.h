#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One item's sales, purchases and consignment figures per month, week or
// day ("Penjualan Berkala Tiap Barang"). Widget-free: the statements built
// from fixed fragments, and the merge of the sources into one table.
namespace PeriodicSales {

enum class Grouping { Monthly, Weekly, Daily };

struct Source {
    QString caption;     // the tick text
    QStringList columns; // the result columns it adds, in order
};
// The five sources in their fixed order.
const QList<Source> &sources();

// The statement of source `index`: period label, period key, the sums
// (texts formatted by the server without decimals, "." grouping) of all
// units of :idtypebarang, notes dated from :t1 to before :sesudah. Years
// are kept apart: keys year x 100 + month, YEARWEEK, TO_DAYS of the date;
// labels "03/2024", "12/2024" (week/year), "05/03/2024".
QString sql(int index, Grouping grouping);

// One query row: the period key, its label and the source's sums.
struct Row {
    qint64 key = 0;
    QString label;
    QStringList sums;
};
struct SourceRows {
    QStringList columns;
    QList<Row> rows;
};
// The result table: "No", "values", "Periode" and the sources' columns;
// every row holds a text per column (empty where a source had nothing).
struct Table {
    QStringList columns;
    QList<QStringList> rows;
};
// The sources' rows merged by key in the order given: the first source
// makes a row per query row; a later source fills the row with its key or
// appends one (running number, key, label, its sums). The rows end ordered
// by key ascending. No source gives an empty table without columns.
Table merge(const QList<SourceRows> &sources);

} // namespace PeriodicSales
