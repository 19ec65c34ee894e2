/*
 * Runs a date-range deletion as a chain of SQL statements on one connection, each bound to the
 * range's two instants and announced through the progress callback. RangeDeletion holds the range,
 * the running count of removed rows and the last error. The TradeRangeDeletion steps need
 * listNotes first, since every later statement joins the session's HapusNota table. SessionSwitch
 * sets a session variable for its own lifetime.
 */
#include "rangedeletion.h"

#include "sqlstatement.h"

#include <QLocale>

namespace {

// Formats with the Indonesian locale's digit grouping, for the progress text.
QString count(qint64 n) { return QLocale(QLocale::Indonesian).toString(n); }

} // namespace

// m_t2 is the start of the day after `to`, so the half-open range [m_t1, m_t2) takes the whole
// last day; with from equal to to it spans exactly that one day.
RangeDeletion::RangeDeletion(const QSqlDatabase &db, const QDate &from, const QDate &to, const Progress &progress)
    : m_db(db), m_progress(progress), m_t1(from.startOfDay()), m_t2(to.addDays(1).startOfDay())
{
}

qint64 RangeDeletion::run(const QString &step, const QString &sql)
{
    // The count shown is the rows removed before this step, not including it.
    if (m_progress && !step.isEmpty())
        m_progress(QStringLiteral("%1... (%2 baris terhapus)").arg(step, count(m_removed)));
    SqlStatement st(m_db, sql);
    st.bind({{QStringLiteral("t1"), m_t1}, {QStringLiteral("t2"), m_t2}});
    if (!st.exec()) {
        m_error = st.errorText();
        return -1;
    }
    // numRowsAffected answers -1 when the driver cannot tell; it is clamped to 0 so that -1 from
    // here only ever means failure.
    return std::max(0, st.query().numRowsAffected());
}

qint64 RangeDeletion::remove(const QString &step, const QString &sql)
{
    const qint64 n = run(step, sql);
    if (n > 0)
        m_removed += n;
    return n;
}

SessionSwitch::SessionSwitch(const QSqlDatabase &db, const QString &name, bool on) : m_db(db), m_name(name)
{
    m_ok = execSql(db, QStringLiteral("SET @%1 = %2").arg(name, on ? QStringLiteral("1") : QStringLiteral("NULL")), {},
                   &m_error);
}

// Clears the variable whether or not the constructor managed to set it.
SessionSwitch::~SessionSwitch() { execSql(m_db, QStringLiteral("SET @%1 = NULL").arg(m_name)); }

namespace TradeRangeDeletion {

// The temporary table belongs to the session and nothing here drops it, so a second call on the
// same session fails while HapusNota still exists.
bool listNotes(RangeDeletion &steps, const QString &header, const QString &key, const QString &noun)
{
    // Locked with the gaps of the range, so no note is added to it meanwhile.
    return steps.run(QStringLiteral("Membaca ") + noun,
                     QStringLiteral("CREATE TEMPORARY TABLE HapusNota (ID VARCHAR(10) NOT NULL PRIMARY KEY) ENGINE=MEMORY "
                                    "SELECT %1 AS ID FROM %2 WHERE Tanggal >= :t1 AND Tanggal < :t2 FOR UPDATE")
                         .arg(key, header))
        >= 0;
}

// Payment ids go into HapusBayar before their lines are deleted, since afterwards the join would
// find nothing; ids that still have lines are then dropped, so only payments left empty lose their
// header. The first failing step stops the chain with false.
bool removeDependents(RangeDeletion &steps, const TradeTables &t, const PaymentTables &p)
{
    // An empty table name means the side has no such table, and the step is skipped.
    if (!t.returns.name.isEmpty()
        && steps.remove(QStringLiteral("Menghapus retur"),
                        QStringLiteral("DELETE r FROM %1 r JOIN HapusNota n ON n.ID = r.%2").arg(t.returns.name, t.key))
               < 0)
        return false;
    if (!t.taxInvoices.name.isEmpty()
        && steps.remove(QStringLiteral("Menghapus faktur pajak"),
                        QStringLiteral("DELETE f FROM %1 f JOIN HapusNota n ON n.ID = f.%2").arg(t.taxInvoices.name, t.key))
               < 0)
        return false;
    // The payments that pay a deleted note; those left without lines go.
    return steps.run(QStringLiteral("Menghapus pembayaran"),
                     QStringLiteral("CREATE TEMPORARY TABLE HapusBayar (ID VARCHAR(10) NOT NULL PRIMARY KEY) "
                                    "ENGINE=MEMORY SELECT DISTINCT d.%1 AS ID FROM %2 d JOIN HapusNota n ON n.ID = d.%3")
                         .arg(p.key, p.lines, t.key))
            >= 0
        && steps.remove(QString(), QStringLiteral("DELETE d FROM %1 d JOIN HapusNota n ON n.ID = d.%2").arg(p.lines, t.key))
            >= 0
        && steps.run(QString(), QStringLiteral("DELETE FROM HapusBayar WHERE EXISTS "
                                               "(SELECT 1 FROM %1 d WHERE d.%2 = HapusBayar.ID)")
                                    .arg(p.lines, p.key))
            >= 0
        && steps.remove(QString(), QStringLiteral("DELETE h FROM %1 h JOIN HapusBayar b ON b.ID = h.%2").arg(p.headers, p.key))
            >= 0;
}

qint64 removeNotes(RangeDeletion &steps, const QString &header, const QString &key, const QString &noun)
{
    return steps.remove(QStringLiteral("Menghapus ") + noun,
                        QStringLiteral("DELETE h FROM %1 h JOIN HapusNota n ON n.ID = h.%2").arg(header, key));
}

qint64 removeNotesWithLines(RangeDeletion &steps, const TradeTables &t, const QString &noun)
{
    // Held for the whole function, so the switch is cleared on every return, failures included.
    const SessionSwitch byStatement(steps.db(), QStringLiteral("TanpaHapusBaris"), true);
    if (!byStatement.ok()) {
        steps.fail(byStatement.error());
        return -1;
    }
    // The lines and report rows are not counted among the rows removed, as
    // when the headers' triggers took them.
    if (steps.run(QStringLiteral("Menghapus ") + noun,
                  QStringLiteral("DELETE d FROM %1 d JOIN HapusNota n ON n.ID = d.%2").arg(t.lines.name, t.key))
            < 0
        || steps.run(QString(), QStringLiteral("DELETE r FROM %1 r JOIN HapusNota n ON n.ID = r.%2")
                                    .arg(t.dailyReport.name, t.dailyReportNote))
            < 0)
        return -1;
    return steps.remove(QString(), QStringLiteral("DELETE h FROM %1 h JOIN HapusNota n ON n.ID = h.%2").arg(t.header.name, t.key));
}

} // namespace TradeRangeDeletion
