#pragma once

#include <QSqlDatabase>
#include <QString>

// The audit record's two session switches (LogAudit, src/app/session/server.sql),
// each set for as long as its guard lives and cleared when it goes, on every
// path: the session lives on after the change, committed or not.

// The kind of the audit rows the notes' delete triggers write meanwhile
// (@AuditJenis): a correction deletes a note and writes it again, and says
// so with AuditKind guard(db, "KOREKSI") around the delete.
class AuditKind
{
public:
    AuditKind(const QSqlDatabase &db, const QString &kind);
    ~AuditKind();
    AuditKind(const AuditKind &) = delete;
    AuditKind &operator=(const AuditKind &) = delete;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    bool m_ok = false;
    QString m_error;
};

// A deletion of many documents at once writes one summary row instead of
// one per note: MulaiAuditRingkas(kind, detail) now, SelesaiAuditRingkas()
// when the guard goes. Made inside the deletion's transaction, before its
// first delete, so the row goes with a deletion that rolls back.
class AuditSummary
{
public:
    AuditSummary(const QSqlDatabase &db, const QString &kind, const QString &detail);
    ~AuditSummary();
    AuditSummary(const AuditSummary &) = delete;
    AuditSummary &operator=(const AuditSummary &) = delete;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    bool m_ok = false;
    QString m_error;
};
