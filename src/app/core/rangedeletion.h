#pragma once

#include "tradetables.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The deletion of old documents by date range, step by step inside the
// caller's transaction. Each subsystem deletes its own documents through
// it (SalesStore::deleteRange, PurchaseStore::deleteRange, ...); the
// maintenance window's deletion runs them in one transaction.
//
// A step runs one statement with :t1 and :t2 bound (whole days: from the
// first day 00:00 up to, not including, the day after the last) after
// telling the busy window its text and the rows removed so far. The notes
// of a range are listed first in the session's scratch table HapusNota
// (ID), locked, and every later step works on exactly these.
class RangeDeletion
{
public:
    using Progress = std::function<void(const QString &text)>;

    RangeDeletion(const QSqlDatabase &db, const QDate &from, const QDate &to, const Progress &progress);

    // Runs `sql` after telling `step` (no text for an empty step); the rows
    // it touched, or -1 with error().
    qint64 run(const QString &step, const QString &sql);
    // The same, counting the rows among those removed.
    qint64 remove(const QString &step, const QString &sql);

    // A failure found outside a statement (a session switch).
    void fail(const QString &error) { m_error = error; }
    QString error() const { return m_error; }
    const QSqlDatabase &db() const { return m_db; }

private:
    QSqlDatabase m_db;
    Progress m_progress;
    QDateTime m_t1, m_t2;
    qint64 m_removed = 0;
    QString m_error;
};

// Sets a session switch the triggers obey (@TanpaGerakStok,
// @TanpaHargaBeli), and clears it when the deletion ends, committed or not
// (the session lives on after it).
class SessionSwitch
{
public:
    SessionSwitch(const QSqlDatabase &db, const QString &name, bool on);
    ~SessionSwitch();
    SessionSwitch(const SessionSwitch &) = delete;
    SessionSwitch &operator=(const SessionSwitch &) = delete;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_name;
    bool m_ok = false;
    QString m_error;
};

// The steps a sales or purchase side shares, over its description.
namespace TradeRangeDeletion {

// The payments made against the side's notes: their lines (keyed by the
// note's key and the payment's) and headers.
struct PaymentTables {
    QString lines;   // DBayarPiutang
    QString key;     // IDBayarPiutang
    QString headers; // HBayarPiutang
};

// Lists the notes dated in the range in HapusNota ("Membaca " + noun).
bool listNotes(RangeDeletion &steps, const QString &header, const QString &key, const QString &noun);
// Deletes the returns and tax invoices naming a listed note, the payment
// lines paying one and the payments left without lines.
bool removeDependents(RangeDeletion &steps, const TradeTables &tables, const PaymentTables &payments);
// Deletes the listed headers ("Menghapus " + noun); their BEFORE DELETE
// triggers delete the lines and report rows. The headers removed, or -1.
qint64 removeNotes(RangeDeletion &steps, const QString &header, const QString &key, const QString &noun);
// The same for a deletion whose lines move no stock (@TanpaGerakStok set by
// the caller): the listed notes' lines and daily report rows go one
// statement each, then the headers, with @TanpaHapusBaris telling the
// triggers to leave both alone. The same rows go as with removeNotes.
qint64 removeNotesWithLines(RangeDeletion &steps, const TradeTables &tables, const QString &noun);

} // namespace TradeRangeDeletion
