#pragma once

#include "mastervalues.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The statements that write one master table, stated once beside the
// table's owner and run by MasterStore. Values are bound by placeholder
// name (MasterValues), the key under `keyField`.
struct MasterTable {
    QString keyField;   // "IDJabatan"
    QString insertSql;  // binds a new record's values
    QString updateSql;  // binds the edited values and :<keyField>
    QString deleteSql;  // deletes one record keyed by :<keyField>
};

// Writes master records, each write in one transaction of its own: on an
// error nothing of it remains and `error` holds the text to show (the
// server's, in Indonesian first where the cause is known).
namespace MasterStore {

struct Result {
    bool ok = false;
    QString error;
};

// Runs one writing statement with the values.
Result run(const QSqlDatabase &db, const QString &sql, const MasterValues &values);
Result insert(const QSqlDatabase &db, const MasterTable &table, const MasterValues &values);
// Also a failure when no record has the key any more (deleted on another
// workstation meanwhile): an update of nothing is never reported as saved.
Result update(const QSqlDatabase &db, const MasterTable &table, const QVariant &key, const MasterValues &values);
// The same for an update statement of its own (a window that edits some of
// the columns), keyed by the values it binds.
Result updateEdited(const QSqlDatabase &db, const QString &updateSql, const MasterValues &values);
Result remove(const QSqlDatabase &db, const QString &deleteSql, const QString &keyField, const QVariant &key);
Result remove(const QSqlDatabase &db, const MasterTable &table, const QVariant &key);

} // namespace MasterStore
