#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// A statement with named placeholders (":Name") that binds a value to every
// occurrence whose name matches ignoring letter case, and that reports
// failure by return value with the server's own text. Values always travel
// as bound parameters, never as SQL text.
class SqlStatement
{
public:
    using Params = std::initializer_list<std::pair<QString, QVariant>>;

    SqlStatement(const QSqlDatabase &db, const QString &sql);

    // Binds `value` to every placeholder named `name` (case ignored). Binding
    // a name the statement does not have is allowed and does nothing. A text
    // is bound as a text even when empty; QVariant() binds NULL.
    SqlStatement &bind(const QString &name, const QVariant &value);
    SqlStatement &bind(Params params);
    // Binds `value` to every placeholder (a check statement's one parameter).
    SqlStatement &bindAll(const QVariant &value);

    // Prepares and runs the statement. False on any error; errorText() then
    // holds the text to show (DbConnection::describe: the server's message,
    // in Indonesian first where the cause is known). Every placeholder must
    // have been bound. A connection lost before is opened again first,
    // outside a transaction; so is one found lost by the prepare (nothing
    // has run yet), once.
    bool exec();

    // Rows read once, in order, are not kept a second time in the query's
    // own cache: for statements of many rows copied out as they come (the
    // reports). Off by default (first(), seek() and size() need the cache).
    SqlStatement &setForwardOnly(bool forwardOnly)
    {
        m_forwardOnly = forwardOnly;
        return *this;
    }

    // Runs and moves to the first row; false when it failed or gave no row.
    bool execFirst();

    QSqlQuery &query() { return m_query; }
    QVariant value(const QString &column) const { return m_query.value(column); }
    QString errorText() const { return m_error; }

    // The placeholder names in order of appearance (as written).
    const QStringList &placeholders() const { return m_names; }
    QString positionalSql() const { return m_positional; }

    // Splits `sql` into positional SQL and the names it uses. Quoted texts,
    // back-quoted names and comments are left alone, as are "::" and ":=".
    static std::pair<QString, QStringList> toPositional(const QString &sql);

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    QString m_positional;
    QStringList m_names;
    QHash<QString, QList<qsizetype>> m_positions; // case-folded name -> its places
    QVector<QVariant> m_values;
    QVector<bool> m_bound;
    QString m_error;
    bool m_forwardOnly = false;
};

// The LIKE pattern of a search word: the word anywhere in the text. The
// server's escape sign, the backslash, is doubled so that it matches
// itself; "%" and "_" stay the wildcards the users of the search know.
QString likeContaining(const QString &word);

// Runs one statement with parameters; false on error, with the text in *error.
bool execSql(const QSqlDatabase &db, const QString &sql, SqlStatement::Params params = {},
             QString *error = nullptr);

// Runs `update`, an UPDATE of one record that the user edits, by its key.
// False with *error: the server's text, or `gone` when no row has that key
// (deleted on another workstation meanwhile): an update of nothing is a
// failure, never reported as saved; the caller rolls back what it wrote
// before. The session counts the rows an UPDATE finds, not those it
// changes (CLIENT_FOUND_ROWS), so a record saved again unchanged is found.
bool execEditedUpdate(SqlStatement &update, const QString &gone, QString *error);

// Whether `sql` (a SELECT) gives a row: the check of a save's rows after a
// commit cut off (CommitCheck). nullopt when it fails.
std::optional<bool> rowStored(const QSqlDatabase &db, const QString &sql, SqlStatement::Params params);

// Rolls back unless committed: a saving action commits all its rows or none.
class SqlTransaction
{
public:
    explicit SqlTransaction(QSqlDatabase db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool started() const { return m_started; }
    bool commit();
    void rollback();
    QString errorText() const { return m_error; }
    // The commit failed because the connection was lost: the COMMIT may
    // have reached the server, so whether it took effect is not known.
    bool cutOff() const { return m_cutOff; }

private:
    QSqlDatabase m_db;
    bool m_started = false;
    bool m_open = false;
    bool m_cutOff = false;
    QString m_error;
};

// One INSERT of many rows ("INSERT INTO t (c1, c2) VALUES (..), (..)"), every
// value bound: one round trip to the server instead of one per row. Row
// triggers still fire per row, in the order added. `table` and `columns`
// come from code, never from a user; empty `columns` inserts by position.
class RowsInsert
{
public:
    RowsInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns = {});
    // A value per column, in the columns' order.
    void add(const QVariantList &row);
    int count() const { return int(m_rows.size()); }
    // Runs the statement (nothing to do without rows); false with
    // errorText() on an error.
    bool exec();
    QString errorText() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_table;
    QStringList m_columns;
    QList<QVariantList> m_rows;
    QString m_error;
};

// Asked, on the connection opened again, after a save whose COMMIT got no
// answer: whether the rows the write answered (`written`, with the number it
// drew) are stored. nullopt when that cannot be told.
template <typename Result>
using CommitCheck = std::function<std::optional<bool>(const Result &written)>;

// The tries of one save, for inOneTransaction: when a failed try is run
// again, and what a commit cut off by a lost connection comes to.
class SaveTries
{
public:
    // A lock wait that timed out (another workstation holds the rows for
    // long) is run again this many times more before it fails.
    static constexpr int kMoreTries = 3;
    // A deadlock, or a cluster node's conflict at commit (another node
    // committed the same rows first), is run again this many times more:
    // such a conflict is short-lived and never the user's doing, and the
    // pauses between tries grow (kFirstPauseMs, doubling to kLongestPauseMs,
    // each a random part of it), so that workstations that met once spread
    // out.
    static constexpr int kMoreConflictTries = 12;
    static constexpr int kFirstPauseMs = 8;
    static constexpr int kLongestPauseMs = 500;

    explicit SaveTries(const QSqlDatabase &db);
    // Before each try.
    void starting();
    // After a try that failed and was rolled back: whether to run it again.
    // Yes after a lock wait that timed out (up to kMoreTries) or a deadlock
    // or conflict (up to kMoreConflictTries), after a random pause that
    // grows with each try, so that two workstations do not meet again in
    // step; and once after a connection lost before the COMMIT (the server
    // rolled that try back; the next one opens it again).
    bool again();
    // The pause before the given run again (1, 2, ...) after a conflict:
    // between a quarter of and the whole of kFirstPauseMs doubled each
    // time, at most kLongestPauseMs.
    static int pauseMs(int retry);
    // After `transaction` was cut off at its commit: opens the connection
    // again and asks `stored`. True when the rows are there; otherwise
    // false with the text to show in *error (not saved, or not known).
    bool committedAfterAll(const SqlTransaction &transaction, const std::function<std::optional<bool>()> &stored,
                           QString *error);

private:
    QSqlDatabase m_db;
    int m_lockWaitRetries = 0;
    int m_conflictRetries = 0;
    bool m_reopened = false;
    bool m_lostBefore = false;
};

// Runs `write` inside one transaction of its own: commits when the result
// says `ok`, rolls back otherwise. `Result` has `bool ok` and `QString error`;
// a transaction that cannot start or commit answers its error and keeps
// nothing. A store's save() is this around its write().
//
// `write` may run more than once (SaveTries::again): each try starts from
// nothing, in a new transaction, so it must keep nothing from an earlier try
// (a number it draws is drawn again; the counters are rows rolled back with
// the try), and the result returned is the committed try's. A try cut off at
// its COMMIT is reported as saved only when `stored` finds its rows.
template <typename Result, typename Write>
Result inOneTransaction(const QSqlDatabase &db, Write write, const CommitCheck<Result> &stored = {})
{
    SaveTries tries(db);
    for (;;) {
        tries.starting();
        Result failed;
        {
            SqlTransaction transaction(db);
            if (!transaction.started()) {
                failed.error = transaction.errorText();
            } else {
                Result result = write();
                if (!result.ok) {
                    failed = result;
                } else if (transaction.commit()) {
                    return result;
                } else if (transaction.cutOff()) {
                    const auto ask = [&]() -> std::optional<bool> {
                        return stored ? stored(result) : std::nullopt;
                    };
                    if (tries.committedAfterAll(transaction, ask, &failed.error))
                        return result;
                    return failed;
                } else {
                    failed.error = transaction.errorText();
                }
            }
        } // rolled back before any further try
        if (!tries.again())
            return failed;
    }
}
