#include "loginthrottle.h"

#include "sqlstatement.h"

namespace LoginRecord {

bool write(const QSqlDatabase &db, const QString &kind, const QString &userName, const QString &userId,
           QString *error)
{
    SqlStatement st(db, QStringLiteral("CALL CatatLogin(:jenis, :nama, :id)"));
    st.bind({{QStringLiteral("jenis"), kind}, {QStringLiteral("nama"), userName}, {QStringLiteral("id"), userId}});
    if (st.exec())
        return true;
    if (error)
        *error = st.errorText();
    return false;
}

} // namespace LoginRecord

LoginThrottle::Verdict LoginThrottle::check(const QSqlDatabase &db, const QString &userName) const
{
    // The run of failures starts after the name's last successful login and
    // within the window; both bounds and "now" on one clock, so the seconds
    // left do not depend on the workstation's clock. The window's bound is
    // stated on its own as well, so that the index reads only the window's
    // rows of the name however many the table holds.
    SqlStatement st(db, QStringLiteral(
        "SELECT t.Sekarang, COUNT(f.IDAudit) AS Gagal, MAX(f.Waktu) AS Terakhir "
        "FROM (SELECT s.Sekarang, GREATEST(s.Sekarang - INTERVAL :jendela SECOND, "
        "        IFNULL((SELECT MAX(l.Waktu) FROM LogAudit l WHERE l.NamaUser = :nama AND l.Jenis = :login "
        "                AND l.Waktu <= s.Sekarang), TIMESTAMP('1000-01-01'))) AS Sejak "
        "      FROM (SELECT CAST(COALESCE(:sekarang, NOW(3)) AS DATETIME(3)) AS Sekarang) s) t "
        "LEFT JOIN LogAudit f ON f.NamaUser = :nama AND f.Jenis = :gagal AND f.Waktu > t.Sejak "
        "  AND f.Waktu > t.Sekarang - INTERVAL :jendela SECOND AND f.Waktu <= t.Sekarang "
        "GROUP BY t.Sekarang"));
    st.bind({{QStringLiteral("jendela"), m_rules.windowSeconds},
             {QStringLiteral("nama"), userName},
             {QStringLiteral("login"), LoginRecord::kLogin},
             {QStringLiteral("gagal"), LoginRecord::kFailed},
             {QStringLiteral("sekarang"), m_clock ? QVariant(m_clock()) : QVariant()}});
    Verdict v;
    if (!st.execFirst()) {
        v.error = st.errorText().isEmpty() ? QStringLiteral("Hitungan login yang gagal tidak terbaca.") : st.errorText();
        return v;
    }
    v.read = true;
    v.failures = st.value(QStringLiteral("Gagal")).toInt();
    if (v.failures < m_rules.failures)
        return v;
    const QDateTime now = st.value(QStringLiteral("Sekarang")).toDateTime();
    const QDateTime last = st.value(QStringLiteral("Terakhir")).toDateTime();
    const qint64 leftMs = qint64(m_rules.waitSeconds) * 1000 - last.msecsTo(now);
    if (leftMs > 0)
        v.secondsLeft = int((leftMs + 999) / 1000);
    return v;
}

QString LoginThrottle::waitText(const QString &userName, int seconds)
{
    return QStringLiteral("Terlalu banyak percobaan login yang gagal untuk user %1. Coba lagi dalam %2 detik.")
        .arg(userName)
        .arg(seconds);
}
