/*
 * Writes, replaces and deletes split notes and reads them back, each write wrapped by
 * inOneTransaction. save and rewrite first pass the note through refusal, so an empty note or a
 * bad quantity sends nothing to the server. Both then end in writeLines, which inserts one
 * DPecahStok row per line and stops at the first failure. load rebuilds a SplitNote through append
 * and keeps the stored quantities. SplitQueries holds the statement texts the windows run, built
 * on one shared item column list.
 */
#include "splitstore.h"

#include "auditkind.h"
#include "sqlstatement.h"

namespace SplitStore {

namespace {

// Both inserts give no column list, so their VALUES follow the tables' column order; a column
// added or moved there changes what these statements write.
const QString kInsertHeader = QStringLiteral("INSERT INTO HPecahStok VALUES (:IDPecahStok, 0, 0, 0)");
const QString kInsertLine = QStringLiteral(
    "INSERT INTO DPecahStok VALUES (:IDPecahStok, :IDTypeBarang, :IDSatuan, :Jumlah, :IDSatuanPecah, :JumlahPecah)");

// failed and saved make the two shapes of Result used here: not ok with a text, or ok with the
// number and no text.
Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

Result saved(const QString &id)
{
    Result r;
    r.ok = true;
    r.idPecahStok = id;
    return r;
}

// What a store refuses before writing anything.
QString refusal(const SplitNote &note)
{
    // Only the first bad line is named. Jumlah 2 with JumlahPecah 0 passes, since JumlahPecah need
    // only be a whole number not below 0; Jumlah 2,5 or 0 is refused.
    if (note.isEmpty())
        return QStringLiteral("Nota pecah barang tidak mempunyai baris");
    for (const SplitLine &l : note.lines()) {
        if (!SplitNote::isSplittableQuantity(l.jumlah) || l.jumlahPecah < Decimal(0)
            || !(l.jumlahPecah == l.jumlahPecah.rounded(0)))
            return QStringLiteral("Jumlah %1 bukan bilangan bulat di atas nol").arg(l.namaBarang());
    }
    return QString();
}

} // namespace

Result writeLines(const QSqlDatabase &db, const QString &id, const SplitNote &note)
{
    for (const SplitLine &l : note.lines()) {
        // A new statement for each line. The first insert that fails returns its error, leaving
        // the rows already written to the surrounding transaction.
        SqlStatement st(db, kInsertLine);
        st.bind({{QStringLiteral("IDPecahStok"), id},
                 {QStringLiteral("IDTypeBarang"), l.idTypeBarang},
                 {QStringLiteral("IDSatuan"), l.idSatuan},
                 {QStringLiteral("Jumlah"), l.jumlah.toDb()},
                 {QStringLiteral("IDSatuanPecah"), l.idSatuanPecah},
                 {QStringLiteral("JumlahPecah"), l.jumlahPecah.toDb()}});
        if (!st.exec())
            return failed(st.errorText());
    }
    return saved(id);
}

Result save(const QSqlDatabase &db, const SplitNote &note)
{
    const QString refused = refusal(note);
    if (!refused.isEmpty())
        return failed(refused);
    return inOneTransaction<Result>(db, [&] {
        // The number has to come first: the header and every line are written under it.
        SqlStatement number(db, QStringLiteral("SELECT BuatNotaPecahStok()"));
        // execFirst can fail with no error text; a fixed text is used then, so a failed Result
        // always carries something to show.
        if (!number.execFirst())
            return failed(number.errorText().isEmpty() ? QStringLiteral("BuatNotaPecahStok tidak memberi nomor")
                                                       : number.errorText());
        const QString id = number.query().value(0).toString();
        SqlStatement header(db, kInsertHeader);
        header.bind(QStringLiteral("IDPecahStok"), id);
        if (!header.exec())
            return failed(header.errorText());
        return writeLines(db, id, note);
    }, [&db](const Result &written) {
        // After a commit cut off: the note is there under its number.
        return rowStored(db, QStringLiteral("SELECT 1 FROM HPecahStok WHERE IDPecahStok=:id"),
                         {{QStringLiteral("id"), written.idPecahStok}});
    });
}

Result rewrite(const QSqlDatabase &db, const QString &id, const SplitNote &note)
{
    const QString refused = refusal(note);
    if (!refused.isEmpty())
        return failed(refused);
    return inOneTransaction<Result>(db, [&] {
        // The header stays: the note as it was goes into the audit record
        // as corrected before its lines are replaced.
        {
            const AuditKind correction(db, QStringLiteral("KOREKSI"));
            QString error;
            // When AuditKind is not ok, the procedure is never called and AuditKind's own error is
            // returned. Otherwise a failed CALL returns the text execSql put into error.
            if (!correction.ok()
                || !execSql(db, QStringLiteral("CALL CatatAuditPecahStok(:NoNota)"), {{QStringLiteral("NoNota"), id}}, &error))
                return failed(correction.ok() ? error : correction.error());
        }
        // Every old line is deleted and all of note's lines are inserted. A line kept, changed or
        // dropped in the edit therefore takes the same path.
        SqlStatement old(db, QStringLiteral("Delete From DPecahStok Where IDPecahStok=:NoNota"));
        old.bind(QStringLiteral("NoNota"), id);
        if (!old.exec())
            return failed(old.errorText());
        // The line trigger refuses a line whose note has gone meanwhile.
        return writeLines(db, id, note);
    });
}

Result remove(const QSqlDatabase &db, const QString &id)
{
    // Only the header row is deleted by this statement; success returns ok with the same number.
    return inOneTransaction<Result>(db, [&] {
        SqlStatement del(db, QStringLiteral("Delete from HPecahStok where IDPecahStok=:NoNota"));
        del.bind(QStringLiteral("NoNota"), id);
        if (!del.exec())
            return failed(del.errorText());
        return saved(id);
    });
}

std::optional<SplitNote> load(const QSqlDatabase &db, const QString &id, QString *error)
{
    SqlStatement st(db, SplitQueries::linesOfNoteSql());
    st.bind(QStringLiteral("NoNota"), id);
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    // A number with no lines yields an empty SplitNote, not nullopt, so an unknown note and a note
    // without lines look the same here.
    SplitNote note;
    // Rows arrive in the query's order, and append keeps that order. It also keeps the stored
    // Jumlah and JumlahPecah as they are, where put would merge lines and work JumlahPecah out
    // again.
    while (st.query().next()) {
        SplitLine l;
        l.idTypeBarang = st.value(QStringLiteral("IDTypeBarang")).toInt();
        l.kategoriBarang = st.value(QStringLiteral("KategoriBarang")).toString();
        l.typeBarang = st.value(QStringLiteral("TypeBarang")).toString();
        l.idSatuan = st.value(QStringLiteral("IDSatuan")).toInt();
        l.satuan = st.value(QStringLiteral("Satuan")).toString();
        l.jumlah = Decimal::fromDb(st.value(QStringLiteral("Jumlah")));
        l.idSatuanPecah = st.value(QStringLiteral("IDSatuanPecah")).toInt();
        l.satuanPecah = st.value(QStringLiteral("SatuanPecah")).toString();
        l.jumlahPecah = Decimal::fromDb(st.value(QStringLiteral("JumlahPecah")));
        note.append(l);
    }
    return note;
}

} // namespace SplitStore

namespace SplitQueries {

namespace {

const QString kItemColumns = QStringLiteral(
    "SELECT B.IDTypeBarang, B.KodeBarang, B.TypeBarang, IFNULL(K.Kategori, '') AS Kategori "
    "FROM MasterTypeBarang B LEFT JOIN MasterKategori K ON K.IDKategori = B.IDKategori ");

} // namespace

// The subquery counts the item's DSatuan rows, so an item with a single unit, or with none, is
// left out.
QString splittableByCodeSql()
{
    return kItemColumns
        + QStringLiteral("WHERE B.KodeBarang = :KodeBarang "
                         "AND (SELECT COUNT(*) FROM DSatuan D WHERE D.IDTypeBarang = B.IDTypeBarang) > 1 "
                         "ORDER BY B.IDTypeBarang");
}

QString itemSql()
{
    return kItemColumns + QStringLiteral("WHERE B.IDTypeBarang = :IDTypeBarang");
}

// Notes with the same Jam fall back to IDPecahStok, which keeps their order fixed.
QString notesOfDaySql()
{
    return QStringLiteral("SELECT IDPecahStok, Jam FROM HPecahStok WHERE Tanggal = :Tanggal ORDER BY Jam, IDPecahStok");
}

QString linesOfNoteSql()
{
    // Outer joins: a line whose item or unit has gone still shows (names
    // empty) and is still carried by an edit of the note.
    return QStringLiteral(
        "SELECT D.IDTypeBarang, IFNULL(K.Kategori, '') AS KategoriBarang, IFNULL(B.TypeBarang, '') AS TypeBarang, "
        "CONCAT(IFNULL(K.Kategori, ''), ' ', IFNULL(B.TypeBarang, '')) AS NamaBarang, "
        "D.IDSatuanBesar AS IDSatuan, IFNULL(SB.Satuan, '') AS Satuan, D.JumlahBesar AS Jumlah, "
        "D.IDSatuanKecil AS IDSatuanPecah, IFNULL(SK.Satuan, '') AS SatuanPecah, D.JumlahKecil AS JumlahPecah "
        "FROM DPecahStok D "
        "LEFT JOIN MasterTypeBarang B ON B.IDTypeBarang = D.IDTypeBarang "
        "LEFT JOIN MasterKategori K ON K.IDKategori = B.IDKategori "
        "LEFT JOIN MasterSatuan SB ON SB.IDSatuan = D.IDSatuanBesar "
        "LEFT JOIN MasterSatuan SK ON SK.IDSatuan = D.IDSatuanKecil "
        "WHERE D.IDPecahStok = :NoNota "
        "ORDER BY NamaBarang, D.IDTypeBarang, D.IDSatuanBesar, D.IDSatuanKecil");
}

// *failed is cleared first, so nullopt with *failed false means no such item, and nullopt with
// *failed true means the query failed.
std::optional<SplitItem> item(const QSqlDatabase &db, int idTypeBarang, bool *failed, QString *error)
{
    if (failed)
        *failed = false;
    SqlStatement st(db, itemSql());
    st.bind(QStringLiteral("IDTypeBarang"), idTypeBarang);
    if (!st.exec()) {
        if (failed)
            *failed = true;
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    // Only the first row is read.
    if (!st.query().next())
        return std::nullopt;
    return SplitItem{st.value(QStringLiteral("IDTypeBarang")).toInt(), st.value(QStringLiteral("Kategori")).toString(),
                     st.value(QStringLiteral("TypeBarang")).toString()};
}

} // namespace SplitQueries
