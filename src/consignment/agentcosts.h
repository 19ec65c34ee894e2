#pragma once

#include "bookmonthstore.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The agent costs book's store (`BiayaAgen`): one month of one agent,
// replaced whole in one transaction and read back by date.
namespace AgentCosts {

struct Entry
{
    QDate tanggal;
    QString keterangan;
    QString debet;  // server number text ("1500.50")
    QString kredit;
};

// The table as the month store sees it: scope the agent (:KodeAgen).
const BookTable &table();

// Deletes the agent's rows of the month and inserts `entries` in order, in
// one transaction; nothing changes on an error.
BookMonthStore::Result replace(const QSqlDatabase &db, const QString &kodeAgen, int year, int month,
                               const QList<Entry> &entries);
// The agent's rows of the month by `Tanggal` (same-day rows as saved).
std::optional<QList<Entry>> read(const QSqlDatabase &db, const QString &kodeAgen, int year, int month,
                                 QString *error);

} // namespace AgentCosts
