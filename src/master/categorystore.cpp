/*
 * Supplies the statements for single categories and writes category groups across two tables.
 * categories() only gives SQL whose named parameters match the keys of CategoryFields::values()
 * plus IDKategori. saveGroup() and removeGroup() run inside inOneTransaction, so a group's header
 * row in hkategori and its member rows in dkategori change together. A group is replaced by
 * deleting it and inserting it afresh, and its new key is read back before the members are
 * written.
 */
#include "categorystore.h"

#include "sqlstatement.h"

namespace CategoryStore {

MasterTable categories()
{
    return {
        .keyField = QStringLiteral("IDKategori"),
        .insertSql = QStringLiteral("Insert Into MasterKategori Values(0,:Kategori, :diskonakhir, :limitdiskon)"),
        .updateSql = QStringLiteral("Update MasterKategori Set Kategori=:Kategori, diskonakhir=:diskonakhir, "
                                     "limitdiskon=:limitdiskon Where IDKategori=:IDKategori"),
        .deleteSql = QStringLiteral("Delete From MasterKategori Where IDKategori=:IDKategori"),
    };
}

namespace {

// The header row goes first, then the members, both keyed by the group id. The second delete runs
// only when the first succeeded, and the first failure's text is left in *error.
bool deleteGroupRows(const QSqlDatabase &db, const QVariant &id, QString *error)
{
    const SqlStatement::Params key = {{QStringLiteral("id"), id}};
    return execSql(db, QStringLiteral(" delete from hkategori where idhkategori = :id "), key, error)
        && execSql(db, QStringLiteral(" delete from dkategori where idhkategori = :id "), key, error);
}

} // namespace

GroupSaved saveGroup(const QSqlDatabase &db, const Group &group, const QVariant &replaced)
{
    // The first lambda does the writes. The second, given their result, tells whether the group
    // row exists when the outcome of the commit is unknown.
    return inOneTransaction<GroupSaved>(db, [&] {
        GroupSaved r;
        // An invalid `replaced` means a new group, so nothing is deleted; a failed delete returns
        // with ok still false.
        if (replaced.isValid() && !deleteGroupRows(db, replaced, &r.error))
            return r;
        if (!execSql(db, QStringLiteral(" insert into hkategori (hkategori , diskonakhir, limitdiskon)    "
                                        "values(:hkategori , :diskonakhir, :limitdiskon)  "),
                     {{QStringLiteral("hkategori"), group.name},
                      {QStringLiteral("diskonakhir"), group.diskonAkhir.toDb()},
                      {QStringLiteral("limitdiskon"), group.limitDiskon.toDb()}},
                     &r.error))
            return r;
        // In MySQL last_insert_id() is kept per connection, so this reads the key of the hkategori
        // row just inserted on `db`.
        SqlStatement last(db, QStringLiteral(" select last_insert_id() "));
        if (!last.execFirst()) {
            r.error = last.errorText();
            return r;
        }
        const QVariant key = last.query().value(0);
        // Members are inserted in list order. An empty list gives a group with no members, and any
        // failing insert returns with ok false.
        for (const QString &member : group.members) {
            if (!execSql(db, QStringLiteral(" insert into dkategori (idhkategori, idkategori) values (:idhkategori, :idkategori) "),
                         {{QStringLiteral("idhkategori"), key}, {QStringLiteral("idkategori"), member}}, &r.error))
                return r;
        }
        r.ok = true;
        // The key is set only once every member row went in; the check after a cut-off commit
        // looks the row up by it.
        r.key = key;
        return r;
    }, [&](const GroupSaved &w) {
        // After a commit cut off: the group is there under its key.
        return rowStored(db, QStringLiteral("SELECT 1 FROM hkategori WHERE idhkategori = :id AND hkategori = :name"),
                         {{QStringLiteral("id"), w.key}, {QStringLiteral("name"), group.name}});
    });
}

MasterStore::Result removeGroup(const QSqlDatabase &db, const QVariant &idHKategori)
{
    return inOneTransaction<MasterStore::Result>(db, [&] {
        MasterStore::Result r;
        r.ok = deleteGroupRows(db, idHKategori, &r.error);
        return r;
    });
}

} // namespace CategoryStore
