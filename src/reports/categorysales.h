#pragma once

#include "decimal.h"
#include "reportdates.h"
#include "webpage.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Sales per customer and item category over a period, without widgets.
//
// A category grants its end discount percent (`diskonakhir`) on the whole
// amount a customer bought in it when that amount exceeds its limit
// (`limitdiskon`); the amount equal to the limit earns nothing. A sold line
// counts with its SubTotalSblmPajak, a flagged (returned) line takes its
// amount off. A category group (HKategori) grants its own percent the same
// way over the customer's sales in its categories. Any number of categories
// is held.
namespace CategorySales {

struct Category {
    int id = 0;
    QString name;
    Decimal percent;
    Decimal limit;
    // " Disc " + percent + " / " + limit: the heading of its discount column.
    QString discountCaption() const;
};

// A category group (HKategori), its own end discount and limit, and the
// categories it holds.
struct Group {
    QString name;
    QList<int> categoryIds;
    Decimal percent;
    Decimal limit;
};

struct Row {
    QString idCustomer;
    QString name;
    QString account; // the customer's nomorrekening (Bank holds the postal code)
    QList<Decimal> sales;    // one per category, in the table's order
    QList<Decimal> discount; // likewise
    Decimal totalSales() const;
    Decimal totalDiscount() const;
};

struct Table {
    ReportPeriod period;
    QList<Category> categories; // ordered by name
    QList<Group> groups;        // ordered by name
    QList<Row> rows;            // ordered by customer code
    // The sales of `row` in the categories of group `g`.
    Decimal groupSales(const Row &row, int g) const;
    // What group `g` grants `row`: its percent of the sales in its
    // categories when they are above its limit, else 0.
    Decimal groupDiscount(const Row &row, int g) const;
};

// Reads the categories, their groups and the period's sales; nullopt with
// the server's text in *error.
std::optional<Table> build(const QSqlDatabase &db, const ReportPeriod &period, QString *error);

// The discount `amount` earns at `percent` above `limit` (0 at the limit
// itself), rounded to whole hundredths.
Decimal discountOf(const Decimal &percent, const Decimal &limit, const Decimal &amount);

QString fileName(); // "perkategori.html"
// The page of the table: heading, header row, one row per customer and the
// grand total row. An empty table (nothing built yet) gives the heading,
// the header and a grand total of 0.
WebPage page(const Table &table);
QString successText(const QString &path);

} // namespace CategorySales
