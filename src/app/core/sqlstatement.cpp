#include "sqlstatement.h"

#include "dbconnection.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>

#include <algorithm>

namespace {

// A duplicate key on a cluster node is run again this many times more
// (SaveTries::again).
constexpr int kMoreDuplicateTries = 2;

// Whether the transaction on `db` is still open on the server. An error of
// the question itself leaves the answer to the COMMIT (a deadlock answered
// here is remembered by describe() as the transaction's end).
bool stillOpen(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT @@in_transaction"))) {
        DbConnection::describe(db, q.lastError());
        return true;
    }
    return !q.next() || q.value(0).toInt() != 0;
}

bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

} // namespace

std::pair<QString, QStringList> SqlStatement::toPositional(const QString &sql)
{
    QString out;
    QStringList names;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // Copy the quoted run; a doubled quote or a backslash escape stays inside.
            out += c;
            for (++i; i < n; ++i) {
                const QChar d = sql.at(i);
                out += d;
                if (d == QLatin1Char('\\') && c != QLatin1Char('`') && i + 1 < n) {
                    out += sql.at(++i);
                    continue;
                }
                if (d == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        out += sql.at(++i);
                        continue;
                    }
                    break;
                }
            }
            continue;
        }
        const bool dashComment = c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')
            && (i + 2 >= n || sql.at(i + 2).isSpace());
        if (dashComment || c == QLatin1Char('#')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                out += sql.at(i++);
            if (i < n)
                out += sql.at(i);
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out += sql.mid(i, stop - i);
            i = stop - 1;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql.at(i + 1))
            && (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            names << sql.mid(i + 1, j - i - 1);
            out += QLatin1Char('?');
            i = j - 1;
            continue;
        }
        out += c;
    }
    return {out, names};
}

SqlStatement::SqlStatement(const QSqlDatabase &db, const QString &sql)
    : m_db(db), m_query(db)
{
    std::tie(m_positional, m_names) = toPositional(sql);
    m_values.resize(m_names.size());
    m_bound.fill(false, m_names.size());
    // Names are looked up, not compared one by one: a many-row INSERT binds
    // thousands of them.
    for (qsizetype i = 0; i < m_names.size(); ++i)
        m_positions[m_names.at(i).toCaseFolded()].append(i);
}

SqlStatement &SqlStatement::bind(const QString &name, const QVariant &given)
{
    // An empty text is a text: the driver would bind a null QString as NULL.
    // NULL is asked for with an invalid QVariant only.
    QVariant value = given;
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        value = QString(QLatin1String(""));
    for (const qsizetype i : m_positions.value(name.toCaseFolded())) {
        m_values[i] = value;
        m_bound[i] = true;
    }
    return *this;
}

SqlStatement &SqlStatement::bind(Params params)
{
    for (const auto &[name, value] : params)
        bind(name, value);
    return *this;
}

SqlStatement &SqlStatement::bindAll(const QVariant &value)
{
    for (const QString &name : std::as_const(m_names))
        bind(name, value);
    return *this;
}

bool SqlStatement::exec()
{
    m_error.clear();
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (!m_bound.at(i)) {
            m_error = QStringLiteral("Parameter :%1 belum diberi nilai").arg(m_names.at(i));
            return false;
        }
    }
    if (!DbConnection::abortedBy(m_db).isEmpty()) {
        m_error = DbConnection::abortedMessage(m_db);
        return false;
    }
    for (bool reopened = false;; reopened = true) {
        if (!DbConnection::ready(m_db, &m_error))
            return false;
        // A query made before the connection was opened again belongs to the old one.
        m_query = QSqlQuery(m_db);
        m_query.setForwardOnly(m_forwardOnly);
        if (!m_query.prepare(m_positional)) {
            m_error = DbConnection::describe(m_db, m_query.lastError());
            // A connection that died while idle (a server restarted) shows
            // here, before anything of this statement ran: open it again
            // and run, once. Within a transaction the loss stands.
            if (!reopened && DbConnection::mayReopen(m_db))
                continue;
            return false;
        }
        break;
    }
    for (qsizetype i = 0; i < m_values.size(); ++i)
        m_query.bindValue(int(i), m_values.at(i));
    if (!m_query.exec()) {
        m_error = DbConnection::describe(m_db, m_query.lastError());
        return false;
    }
    // A cluster node aborting the transaction under a read (for a change
    // another node committed) has been seen to answer the read as if
    // nothing happened, the rows it had not read missing. The rest of the
    // save would then run outside any transaction, each statement committed
    // on its own: within a transaction on a cluster a read is trusted only
    // while the transaction still stands.
    if (m_query.isSelect() && DbConnection::inTransaction(m_db) && DbConnection::isClusterNode(m_db)
        && (!stillOpen(m_db) || !DbConnection::abortedBy(m_db).isEmpty())) {
        DbConnection::setAborted(m_db, QStringLiteral("1213"));
        m_error = DbConnection::abortedMessage(m_db);
        return false;
    }
    return true;
}

bool SqlStatement::execFirst()
{
    return exec() && m_query.first();
}

QString likeContaining(const QString &word)
{
    QString escaped = word;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

bool execSql(const QSqlDatabase &db, const QString &sql, SqlStatement::Params params, QString *error)
{
    SqlStatement st(db, sql);
    st.bind(params);
    const bool ok = st.exec();
    if (!ok && error)
        *error = st.errorText();
    return ok;
}

bool execEditedUpdate(SqlStatement &update, const QString &gone, QString *error)
{
    QString why;
    if (!update.exec())
        why = update.errorText();
    else if (update.query().numRowsAffected() < 1)
        why = gone;
    else
        return true;
    if (error)
        *error = why;
    return false;
}

std::optional<bool> rowStored(const QSqlDatabase &db, const QString &sql, SqlStatement::Params params)
{
    SqlStatement st(db, sql);
    st.bind(params);
    if (!st.exec())
        return std::nullopt;
    return st.query().next();
}

SqlTransaction::SqlTransaction(QSqlDatabase db)
    : m_db(std::move(db))
{
    if (!DbConnection::ready(m_db, &m_error))
        return;
    m_started = m_db.transaction();
    m_open = m_started;
    if (m_started)
        DbConnection::setInTransaction(m_db, true);
    else
        m_error = DbConnection::describe(m_db, m_db.lastError());
}

SqlTransaction::~SqlTransaction()
{
    rollback();
}

bool SqlTransaction::commit()
{
    if (!m_open)
        return false;
    m_open = false;
    // Rolled back by the server already: nothing of it may be reported
    // saved, whatever a COMMIT of nothing would answer. A cluster node that
    // aborts a transaction for a replicated change can do so without any
    // statement of ours hearing of it (a read aborted in the middle of its
    // sort answered no rows): the server is asked whether the transaction
    // is still open.
    if (DbConnection::abortedBy(m_db).isEmpty() && !stillOpen(m_db))
        DbConnection::setAborted(m_db, QStringLiteral("1213"));
    if (!DbConnection::abortedBy(m_db).isEmpty()) {
        m_error = DbConnection::abortedMessage(m_db);
        DbConnection::setInTransaction(m_db, false);
        m_db.rollback();
        return false;
    }
    DbConnection::setInTransaction(m_db, false);
    if (m_db.commit())
        return true;
    m_error = DbConnection::describe(m_db, m_db.lastError());
    m_cutOff = DbConnection::isLoss(m_db.lastError());
    if (!m_cutOff)
        m_db.rollback();
    return false;
}

void SqlTransaction::rollback()
{
    if (m_open) {
        m_open = false;
        DbConnection::setInTransaction(m_db, false);
        m_db.rollback();
    }
}

SaveTries::SaveTries(const QSqlDatabase &db)
    : m_db(db)
{
}

void SaveTries::starting()
{
    DbConnection::forgetLastError(m_db);
    m_lostBefore = DbConnection::isLost(m_db);
}

bool SaveTries::again()
{
    const QString code = DbConnection::lastErrorCode(m_db);
    if (DbConnection::isLockConflict(code)) {
        const bool waitedTooLong = code == QLatin1String("1205");
        int &retries = waitedTooLong ? m_lockWaitRetries : m_conflictRetries;
        if (retries < (waitedTooLong ? kMoreTries : kMoreConflictTries)) {
            ++retries;
            DbConnection::countRetry();
            QThread::msleep(pauseMs(retries));
            return true;
        }
        return false;
    }
    // On a cluster node a duplicate key can be a conflict too: while the
    // cluster changes its membership the nodes' document-number slots
    // change with it, and two nodes may draw one number; the second save
    // meets the first's note. Run again (a few times only: a duplicate the
    // user typed stays one), it draws a number above both.
    if (code == QLatin1String("1062") && DbConnection::isClusterNode(m_db)
        && m_conflictRetries < kMoreDuplicateTries) {
        ++m_conflictRetries;
        DbConnection::countRetry();
        QThread::msleep(pauseMs(m_conflictRetries));
        return true;
    }
    // Lost during this try, on a connection that was working when it began:
    // the server dropped the try with the connection. The next try opens
    // the connection again (SqlTransaction); a connection found lost at the
    // start was already opened again by this try and is not tried twice.
    if (DbConnection::isLost(m_db) && !m_lostBefore && !m_reopened) {
        m_reopened = true;
        return true;
    }
    return false;
}

int SaveTries::pauseMs(int retry)
{
    int longest = kFirstPauseMs;
    for (int i = 1; i < retry && longest < kLongestPauseMs; ++i)
        longest *= 2;
    longest = std::min(longest, kLongestPauseMs);
    return QRandomGenerator::global()->bounded(longest / 4, longest + 1);
}

bool SaveTries::committedAfterAll(const SqlTransaction &transaction, const std::function<std::optional<bool>()> &stored,
                                  QString *error)
{
    // The server's own text, below the sentence for the user.
    const QString server = transaction.errorText().section(QLatin1Char('\n'), 1);
    const auto withServer = [&](const QString &sentence) {
        return server.isEmpty() ? sentence : sentence + QLatin1Char('\n') + server;
    };
    const QString unknown = QStringLiteral(
        "Koneksi ke server terputus saat menyimpan; belum dapat dipastikan apakah data sudah tersimpan. "
        "Periksa datanya sebelum mengulang.");
    QString reopenError;
    if (!stored || !DbConnection::ready(m_db, &reopenError)) {
        *error = withServer(unknown);
        return false;
    }
    const std::optional<bool> committed = stored();
    if (!committed) {
        *error = withServer(unknown);
        return false;
    }
    if (*committed)
        return true;
    *error = withServer(QStringLiteral("Koneksi ke server terputus saat menyimpan; data tidak tersimpan, silakan ulangi."));
    return false;
}

RowsInsert::RowsInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns)
    : m_db(db), m_table(table), m_columns(columns)
{
}

void RowsInsert::add(const QVariantList &row)
{
    m_rows << row;
}

bool RowsInsert::exec()
{
    if (m_rows.isEmpty())
        return true;
    QStringList tuples;
    int n = 0;
    for (const QVariantList &row : std::as_const(m_rows)) {
        QStringList names;
        for (int i = 0; i < row.size(); ++i)
            names << QStringLiteral(":v%1").arg(n++);
        tuples << QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    QString sql = QStringLiteral("INSERT INTO ") + m_table;
    if (!m_columns.isEmpty())
        sql += QStringLiteral(" (") + m_columns.join(QStringLiteral(", ")) + QLatin1Char(')');
    sql += QStringLiteral(" VALUES ") + tuples.join(QStringLiteral(", "));
    SqlStatement st(m_db, sql);
    n = 0;
    for (const QVariantList &row : std::as_const(m_rows))
        for (const QVariant &value : row)
            st.bind(QStringLiteral("v%1").arg(n++), value);
    if (!st.exec()) {
        m_error = st.errorText();
        return false;
    }
    return true;
}
