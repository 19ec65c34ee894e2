/*
 * Maps agent cost entries to and from rows of the BiayaAgen table, and leaves the deletion,
 * insertion and reading of a month to BookMonthStore, with the agent as the scope.
 */
#include "agentcosts.h"

namespace AgentCosts {

namespace {

// Supplies :KodeAgen for the table's scope condition.
QVariantMap scope(const QString &kodeAgen) { return {{QStringLiteral("KodeAgen"), kodeAgen}}; }

} // namespace

const BookTable &table()
{
    // A function-local static built once on first use; its column order is the order of each row's
    // values in replace() and read().
    static const BookTable t{QStringLiteral("BiayaAgen"),
                             {QStringLiteral("KodeAgen"), QStringLiteral("Tanggal"), QStringLiteral("Keterangan"),
                              QStringLiteral("Debet"), QStringLiteral("Kredit")},
                             QStringLiteral("KodeAgen = :KodeAgen"),
                             QStringLiteral("Tanggal")};
    return t;
}

BookMonthStore::Result replace(const QSqlDatabase &db, const QString &kodeAgen, int year, int month,
                               const QList<Entry> &entries)
{
    QList<QVariantList> rows;
    rows.reserve(entries.size());
    for (const Entry &e : entries)
        rows.append({kodeAgen, e.tanggal, e.keterangan, e.debet, e.kredit});
    return BookMonthStore::replace(db, table(), year, month, scope(kodeAgen), rows);
}

std::optional<QList<Entry>> read(const QSqlDatabase &db, const QString &kodeAgen, int year, int month,
                                 QString *error)
{
    const auto rows = BookMonthStore::read(db, table(), year, month, scope(kodeAgen), error);
    // A failed read passes nullopt on, with whatever the store wrote to error.
    if (!rows)
        return std::nullopt;
    QList<Entry> entries;
    entries.reserve(rows->size());
    for (const QVariantList &r : *rows)
        entries.append({r.at(1).toDate(), r.at(2).toString(), r.at(3).toString(), r.at(4).toString()});
    return entries;
}

} // namespace AgentCosts
