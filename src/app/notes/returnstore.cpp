/*
 * Stores returns on note lines for either side. Every statement is built from the NoteSide's
 * tables and finds its row by the five key columns through keyWhere. bindRow binds every field,
 * and each statement uses the names it has. save normalises the return, clears what the side does
 * not keep, checks it, then inserts or updates in one transaction. remove deletes by key, and read
 * selects by key and maps the row back into a NoteReturn.
 */
#include "returnstore.h"

#include "sqlstatement.h"

QStringList NoteReturn::kindChoices()
{
    return {QStringLiteral("Hanya Kembali Barang"), QStringLiteral("Barang Yang Sama"), QStringLiteral("Barang Lain"),
            QStringLiteral("Uang"), QStringLiteral("Barang Lain + Uang")};
}

NoteReturn NoteReturn::normalised() const
{
    NoteReturn r = *this;
    // Example: kind Money (3) keeps uang but loses any replacement, so the item and unit become -1
    // and the quantity 0. Kind OtherGoodsAndMoney (4) keeps both.
    if (!takesReplacement()) {
        r.idTypeBarangGanti = -1;
        r.idSatuanGanti = -1;
        r.jumlahGanti = Decimal();
    }
    if (!takesMoney())
        r.uang = Decimal();
    return r;
}

namespace ReturnStore {

namespace {

// The columns that identify a return; an update sets the others.
QStringList keyColumns(const NoteSide &side)
{
    // Updates, deletes and reads all match these five columns, so a changed date would no longer
    // find its row. This is why the dialog locks the date of a stored return.
    return {side.tables->key, QStringLiteral("IDTypeBarang"), QStringLiteral("IDSatuan"), QStringLiteral("Tanggal"),
            QStringLiteral("Nomor")};
}

QString keyWhere(const NoteSide &side)
{
    QStringList terms;
    for (const QString &column : keyColumns(side))
        terms << QStringLiteral("%1 = :%1").arg(column);
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

// Every field under its column's name; a statement takes the ones it has.
void bindRow(SqlStatement &st, const NoteSide &side, const NoteReturn &r)
{
    // The insert and the update use the names their SQL holds. Delete and read use only the five
    // key columns.
    st.bind({{side.tables->key, r.idNota},
             {QStringLiteral("Nomor"), r.nomor},
             {QStringLiteral("IDTypeBarang"), r.idTypeBarang},
             {QStringLiteral("IDSatuan"), r.idSatuan},
             {QStringLiteral("IDUser"), r.idUser},
             {QStringLiteral("Tanggal"), r.tanggal},
             {QStringLiteral("Pembawa"), r.pembawa},
             {QStringLiteral("Jumlah"), r.jumlah.toDb()},
             {QStringLiteral("JumlahBaik"), r.jumlahBaik.toDb()},
             {QStringLiteral("JenisGanti"), r.jenisGanti},
             {QStringLiteral("IDTypeBarangGanti"), r.idTypeBarangGanti},
             {QStringLiteral("IDSatuanGanti"), r.idSatuanGanti},
             {QStringLiteral("JumlahGanti"), r.jumlahGanti.toDb()},
             {QStringLiteral("Uang"), r.uang.toDb()},
             {QStringLiteral("Keterangan"), r.keterangan}});
}

QString updateStatement(const NoteSide &side)
{
    const QStringList key = keyColumns(side);
    QStringList sets;
    for (const QString &column : side.tables->returns.columns) {
        // The comparison ignores case, so a key column listed in another case still stays out of
        // SET. Example: columns Nomor, Jumlah and Uang with key Nomor give "SET Jumlah = :Jumlah,
        // Uang = :Uang".
        if (!key.contains(column, Qt::CaseInsensitive))
            sets << QStringLiteral("%1 = :%1").arg(column);
    }
    return QStringLiteral("UPDATE %1 SET %2").arg(side.tables->returns.name, sets.join(QStringLiteral(", ")))
        + keyWhere(side);
}

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

} // namespace

QString check(const NoteSide &side, const NoteReturn &r)
{
    if (r.takesReplacement() && (r.idTypeBarangGanti <= 0 || r.idSatuanGanti <= 0))
        return kNoReplacement;
    if (side.returnsGoodQuantity && r.jumlahBaik > r.jumlah)
        return kGoodAboveReturned;
    return QString();
}

Result save(const QSqlDatabase &db, const NoteSide &side, const NoteReturn &entered)
{
    NoteReturn r = entered.normalised();
    // Purchases keep neither the bearer nor a good quantity, so these are blanked before check().
    // The good-quantity test then never applies on that side.
    if (!side.returnsGoodQuantity) {
        r.pembawa.clear();
        r.jumlahBaik = Decimal();
    }
    // A refusal returns before the transaction opens, so nothing is written.
    if (const QString refused = check(side, r); !refused.isEmpty())
        return failed(refused);
    return inOneTransaction<Result>(db, [&] {
        Result result;
        if (r.isNew()) {
            SqlStatement insert(db, side.tables->returns.insertStatement());
            bindRow(insert, side, r);
            if (!insert.exec())
                return failed(insert.errorText());
            // The server issues the number. It is taken from the insert's last insert id and
            // returned to the caller.
            result.nomor = insert.query().lastInsertId().toInt();
        } else {
            SqlStatement update(db, updateStatement(side));
            bindRow(update, side, r);
            QString error;
            // execEditedUpdate is given the not-found message for a return deleted elsewhere
            // meanwhile. Its failure returns from the lambda inside the transaction.
            if (!execEditedUpdate(update, QStringLiteral("Data retur nomor %1 tidak ditemukan (sudah dihapus)").arg(r.nomor),
                                  &error))
                return failed(error);
            result.nomor = r.nomor;
        }
        result.ok = true;
        return result;
    });
}

Result remove(const QSqlDatabase &db, const NoteSide &side, const NoteReturn &key)
{
    return inOneTransaction<Result>(db, [&] {
        // There is no affected-row check: a key matching no row still gives ok with the key's
        // nomor.
        SqlStatement st(db, QStringLiteral("DELETE FROM ") + side.tables->returns.name + keyWhere(side));
        bindRow(st, side, key);
        if (!st.exec())
            return failed(st.errorText());
        Result result;
        result.ok = true;
        result.nomor = key.nomor;
        return result;
    });
}

std::optional<NoteReturn> read(const QSqlDatabase &db, const NoteSide &side, const NoteReturn &key, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT * FROM ") + side.tables->returns.name + keyWhere(side));
    bindRow(st, side, key);
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // When no row matches, the result is nullopt and *error is left untouched. That is how the
    // dialog tells a gone return from a server error.
    if (!st.query().next())
        return std::nullopt;
    auto value = [&](const QString &column) { return st.value(column); };
    NoteReturn r;
    r.nomor = value(QStringLiteral("Nomor")).toInt();
    r.idNota = value(side.tables->key).toString();
    r.idTypeBarang = value(QStringLiteral("IDTypeBarang")).toInt();
    r.idSatuan = value(QStringLiteral("IDSatuan")).toInt();
    r.idUser = value(QStringLiteral("IDUser")).toString();
    r.tanggal = value(QStringLiteral("Tanggal")).toDate();
    // On the purchase side Pembawa and JumlahBaik keep their defaults, which matches what save()
    // stores for that side.
    if (side.returnsGoodQuantity) {
        r.pembawa = value(QStringLiteral("Pembawa")).toString();
        r.jumlahBaik = Decimal::fromDb(value(QStringLiteral("JumlahBaik")));
    }
    r.jumlah = Decimal::fromDb(value(QStringLiteral("Jumlah")));
    r.jenisGanti = value(QStringLiteral("JenisGanti")).toInt();
    r.idTypeBarangGanti = value(QStringLiteral("IDTypeBarangGanti")).toInt();
    r.idSatuanGanti = value(QStringLiteral("IDSatuanGanti")).toInt();
    r.jumlahGanti = Decimal::fromDb(value(QStringLiteral("JumlahGanti")));
    r.uang = Decimal::fromDb(value(QStringLiteral("Uang")));
    r.keterangan = value(QStringLiteral("Keterangan")).toString();
    return r;
}

} // namespace ReturnStore
