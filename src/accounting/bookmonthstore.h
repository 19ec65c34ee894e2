#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Where a hand-kept book keeps its months: the table, the columns a row is
// written with (in this order), the book's own part of a month (the general
// ledger's account, choice and code; nothing for the others) and the order a
// month reads back in. The month itself is the half-open range of `Tanggal`
// from its first day to the first day of the next, so the month index
// serves it.
struct BookTable
{
    QString table;
    QStringList columns;
    // An extra condition with named values (":IDPerkiraan"), or empty.
    QString scope;
    // The ORDER BY of a month's read.
    QString order;
};

namespace BookMonthStore {

struct Result
{
    bool ok = false;
    QString error;
};

// Replaces the month: its rows within the scope are deleted and `rows`
// (each the columns' values in order) inserted, in one transaction;
// nothing changes on any error. No rows deletes the month.
Result replace(const QSqlDatabase &db, const BookTable &book, int year, int month, const QVariantMap &scope,
               const QList<QVariantList> &rows);
// Writes the same inside a caller's transaction.
Result write(const QSqlDatabase &db, const BookTable &book, int year, int month, const QVariantMap &scope,
             const QList<QVariantList> &rows);
// The month's rows within the scope, each the values of the book's
// columns, in the book's order.
std::optional<QList<QVariantList>> read(const QSqlDatabase &db, const BookTable &book, int year, int month,
                                        const QVariantMap &scope, QString *error);

} // namespace BookMonthStore
