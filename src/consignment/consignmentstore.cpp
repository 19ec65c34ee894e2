#include "consignmentstore.h"

#include "auditkind.h"
#include "sqlstatement.h"

namespace ConsignmentStore {

namespace {

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

QString headerSql(const ConsignmentKind &kind)
{
    const QString columns = kind.discountColumns
        ? QStringLiteral(":id, :IDUser, :IDAgen, :Tanggal, :NoBuktiToko, :NoBuktiAgen, 0, :DiskonRp, 0, :GrandTotal")
        : QStringLiteral(":id, :IDUser, :IDAgen, :Tanggal, :NoBuktiToko, :NoBuktiAgen, 0");
    return QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(kind.headerTable, columns);
}

} // namespace

Result write(const QSqlDatabase &db, const ConsignmentKind &kind, const ConsignmentNote &note)
{
    SqlStatement number(db, QStringLiteral("SELECT %1()").arg(kind.numberFunction));
    if (!number.execFirst())
        return failed(number.errorText().isEmpty() ? kind.numberFunction + QStringLiteral(" tidak memberi nomor")
                                                   : number.errorText());
    const QString id = number.query().value(0).toString();

    SqlStatement header(db, headerSql(kind));
    header.bind({{QStringLiteral("id"), id},
                 {QStringLiteral("IDUser"), note.idUser},
                 {QStringLiteral("IDAgen"), note.idAgen},
                 {QStringLiteral("Tanggal"), note.tanggal},
                 {QStringLiteral("NoBuktiToko"), note.noBuktiToko},
                 {QStringLiteral("NoBuktiAgen"), note.noBuktiAgen},
                 {QStringLiteral("DiskonRp"), NoteMath::money(note.diskonRp).toDb()},
                 {QStringLiteral("GrandTotal"), note.grandTotal().toDb()}});
    if (!header.exec())
        return failed(header.errorText());

    // All lines in one statement: the line trigger still runs row by row in
    // the lines' order, and a refused line fails the whole statement.
    RowsInsert lines(db, kind.lineTable);
    for (const ConsignmentLine &l : note.lines)
        lines.add({id, l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(), l.persenBagi.toDb(),
                   l.subtotal().toDb()});
    if (!lines.exec())
        return failed(lines.errorText());
    Result r;
    r.ok = true;
    r.id = id;
    return r;
}

Result save(const QSqlDatabase &db, const ConsignmentKind &kind, const ConsignmentNote &note)
{
    return inOneTransaction<Result>(db, [&] { return write(db, kind, note); });
}

namespace {

Result deleteNote(const QSqlDatabase &db, const ConsignmentKind &kind, const QString &id)
{
    // Read under lock first: whether the note is still there decides a
    // replacement, and nobody may change it before it is gone.
    SqlStatement there(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :id FOR UPDATE").arg(kind.headerTable, kind.keyColumn));
    there.bind(QStringLiteral("id"), id);
    if (!there.exec())
        return failed(there.errorText());
    const bool found = there.query().next();
    SqlStatement st(db, QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(kind.headerTable, kind.keyColumn));
    st.bind(QStringLiteral("id"), id);
    if (!st.exec())
        return failed(st.errorText());
    Result r;
    r.ok = true;
    r.id = id;
    r.found = found;
    return r;
}

} // namespace

Result replace(const QSqlDatabase &db, const ConsignmentKind &kind, const QString &oldId, const ConsignmentNote &note)
{
    return inOneTransaction<Result>(db, [&] {
        const Result removed = [&] {
            // The note's audit row says it was corrected, not deleted.
            const AuditKind correction(db, QStringLiteral("KOREKSI"));
            return correction.ok() ? deleteNote(db, kind, oldId) : failed(correction.error());
        }();
        if (!removed.ok)
            return removed;
        // Gone or replaced on another workstation since it was loaded:
        // writing it anew would store the note twice.
        if (!removed.found)
            return failed(QStringLiteral("Nota %1 sudah tidak ada (diubah atau dihapus dari komputer lain)")
                              .arg(oldId));
        return write(db, kind, note);
    });
}

Result remove(const QSqlDatabase &db, const ConsignmentKind &kind, const QString &id)
{
    return inOneTransaction<Result>(db, [&] { return deleteNote(db, kind, id); });
}

} // namespace ConsignmentStore
