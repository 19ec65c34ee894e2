/*
 * Runs each master write (insert, update, delete) as one bound statement inside inOneTransaction
 * and returns ok with the error text. Inserts and deletes share run(). Updates share runUpdate,
 * which hands execEditedUpdate a not-found message to report.
 */
#include "masterstore.h"

#include "sqlstatement.h"

namespace MasterStore {

Result run(const QSqlDatabase &db, const QString &sql, const MasterValues &values)
{
    // The Result and the statement are built inside the lambda, so each call of it starts from a
    // fresh statement and an empty error.
    return inOneTransaction<Result>(db, [&] {
        Result r;
        SqlStatement st(db, sql);
        bindValues(st, values);
        r.ok = st.exec();
        r.error = st.errorText();
        return r;
    });
}

Result insert(const QSqlDatabase &db, const MasterTable &table, const MasterValues &values)
{
    return run(db, table.insertSql, values);
}

namespace {

// The values first, then the key (when given): the key wins over a value
// of the same name.
Result runUpdate(const QSqlDatabase &db, const QString &updateSql, const MasterValues &values,
                 const QString &keyField = QString(), const QVariant &key = QVariant())
{
    return inOneTransaction<Result>(db, [&] {
        Result r;
        SqlStatement st(db, updateSql);
        bindValues(st, values);
        if (!keyField.isEmpty())
            st.bind(keyField, key);
        // The Indonesian text is the message given for a record no longer found; execEditedUpdate
        // writes its error into r.error.
        r.ok = execEditedUpdate(st, QStringLiteral("Data tidak ditemukan (sudah dihapus di komputer lain), "
                                                   "perubahan tidak disimpan!!!"),
                                &r.error);
        return r;
    });
}

} // namespace

Result updateEdited(const QSqlDatabase &db, const QString &updateSql, const MasterValues &values)
{
    // No key is bound here: the statement must find its row through the placeholders its values
    // fill.
    return runUpdate(db, updateSql, values);
}

Result update(const QSqlDatabase &db, const MasterTable &table, const QVariant &key, const MasterValues &values)
{
    return runUpdate(db, table.updateSql, values, table.keyField, key);
}

Result remove(const QSqlDatabase &db, const QString &deleteSql, const QString &keyField, const QVariant &key)
{
    // A delete binds only the key, under keyField, so it takes the same transaction path as an
    // insert.
    return run(db, deleteSql, {{keyField, key}});
}

Result remove(const QSqlDatabase &db, const MasterTable &table, const QVariant &key)
{
    return remove(db, table.deleteSql, table.keyField, key);
}

} // namespace MasterStore
