/*
 * Stores hand-kept books one month at a time. replace wraps write in one transaction. write
 * deletes the month's rows within the book's scope and inserts the new rows in batches. read
 * selects the book's columns for the same month and scope. monthCondition and bindMonth serve all
 * three functions, so the delete and the read cover the same rows.
 */
#include "bookmonthstore.h"

#include "sqlstatement.h"

#include <QDate>

namespace BookMonthStore {

namespace {

// Rows per INSERT: far below the protocol's 65,535 values of one statement
// for the widest book, and few statements for a full month of 9,999 rows.
constexpr int kRowsPerInsert = 1000;

QString monthCondition(const BookTable &book)
{
    QString where = QStringLiteral("Tanggal >= :dari AND Tanggal < :sampai");
    // The scope is wrapped in parentheses so that an OR inside it cannot widen the month range.
    if (!book.scope.isEmpty())
        where += QStringLiteral(" AND (") + book.scope + QLatin1Char(')');
    return where;
}

void bindMonth(SqlStatement &st, int year, int month, const QVariantMap &scope)
{
    const QDate first(year, month, 1);
    st.bind(QStringLiteral("dari"), first);
    // For month 12 this gives January 1 of the next year, because addMonths rolls the year over.
    // Scope values are bound by key, so each key must match a placeholder in book.scope.
    st.bind(QStringLiteral("sampai"), first.addMonths(1));
    for (auto it = scope.constBegin(); it != scope.constEnd(); ++it)
        st.bind(it.key(), it.value());
}

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

} // namespace

Result write(const QSqlDatabase &db, const BookTable &book, int year, int month, const QVariantMap &scope,
             const QList<QVariantList> &rows)
{
    SqlStatement remove(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(book.table, monthCondition(book)));
    bindMonth(remove, year, month, scope);
    if (!remove.exec())
        return failed(remove.errorText());
    // Example: 2,500 rows give three inserts, covering rows 0–999, 1000–1999 and 2000–2499. An
    // empty list runs no insert and only deletes the month. On an error, write returns at once and
    // leaves earlier batches in place; replace's transaction is what undoes them.
    for (qsizetype from = 0; from < rows.size(); from += kRowsPerInsert) {
        RowsInsert insert(db, book.table, book.columns);
        for (qsizetype i = from; i < std::min(rows.size(), from + kRowsPerInsert); ++i)
            insert.add(rows.at(i));
        if (!insert.exec())
            return failed(insert.errorText());
    }
    Result r;
    r.ok = true;
    return r;
}

Result replace(const QSqlDatabase &db, const BookTable &book, int year, int month, const QVariantMap &scope,
               const QList<QVariantList> &rows)
{
    return inOneTransaction<Result>(db, [&] { return write(db, book, year, month, scope, rows); });
}

std::optional<QList<QVariantList>> read(const QSqlDatabase &db, const BookTable &book, int year, int month,
                                        const QVariantMap &scope, QString *error)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(book.columns.join(QStringLiteral(", ")), book.table, monthCondition(book));
    if (!book.order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + book.order;
    SqlStatement st(db, sql);
    bindMonth(st, year, month, scope);
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    QList<QVariantList> rows;
    // Values are read by position, so each row holds the columns' values in the book's column
    // order.
    const int n = int(book.columns.size());
    while (st.query().next()) {
        QVariantList row;
        row.reserve(n);
        for (int c = 0; c < n; ++c)
            row << st.query().value(c);
        rows << row;
    }
    return rows;
}

} // namespace BookMonthStore
