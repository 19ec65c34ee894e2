#pragma once

#include "decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The day-by-day profit of a date range, computed from the sales notes,
// the units' current purchase prices and the expense book; nothing is
// stored. No widgets: the turnover window and the benchmark call it.
namespace Turnover {

struct Day
{
    QDate date;
    Decimal penjualan; // sold lines: HargaStlhDiskon x Qty
    Decimal potongan;  // the notes' DiskonRp
    Decimal returJual; // lines taken back: HargaStlhDiskon x Qty
    Decimal hpp;       // DSatuan.HargaBeli x Qty, less for lines taken back
    Decimal biaya;     // the expense book's Kredit - Debet of that day
    Decimal profit() const { return penjualan - potongan - returJual - hpp - biaya; }
};

struct Table
{
    // One row per day with at least one sales note, in date order.
    QList<Day> days;
    // The column sums (date invalid); its profit() is the total profit.
    Day totals;
};

// The days from `from` to `to`, both inclusive: a note counts on the date
// of its Tanggal. One statement per source over the whole range, grouped
// by day. A line whose item and unit have no DSatuan row counts 0 in HPP;
// expense rows on days without sales are left out.
std::optional<Table> compute(const QSqlDatabase &db, const QDate &from, const QDate &to, QString *error);

} // namespace Turnover
