/*
 * Each guard runs its opening statement when built, keeping whether it succeeded and the driver's
 * error text, and runs its closing statement when destroyed, whatever that outcome was.
 */
#include "auditkind.h"

#include "sqlstatement.h"

AuditKind::AuditKind(const QSqlDatabase &db, const QString &kind) : m_db(db)
{
    m_ok = execSql(db, QStringLiteral("SET @AuditJenis = :jenis"), {{QStringLiteral("jenis"), kind}}, &m_error);
}

AuditKind::~AuditKind() { execSql(m_db, QStringLiteral("SET @AuditJenis = NULL")); }

AuditSummary::AuditSummary(const QSqlDatabase &db, const QString &kind, const QString &detail) : m_db(db)
{
    // The detail is cut to its first 1000 characters before it is bound, so a longer text is never
    // sent whole.
    m_ok = execSql(db, QStringLiteral("CALL MulaiAuditRingkas(:jenis, :keterangan)"),
                   {{QStringLiteral("jenis"), kind}, {QStringLiteral("keterangan"), detail.left(1000)}}, &m_error);
}

AuditSummary::~AuditSummary() { execSql(m_db, QStringLiteral("CALL SelesaiAuditRingkas()")); }
