/*
 * Holds the return record's rules and its storage. normalized() clears the fields a compensation
 * kind leaves unused, check() refuses a record before anything is written, and save() and remove()
 * each run in one transaction keyed by kKey. save() normalizes, checks, then inserts or updates
 * depending on whether nomor is 0. When an update touches no row, it counts the row to tell an
 * unchanged record from a deleted one.
 */
#include "salesreturn.h"

#include "sqlstatement.h"

// Works on a copy. Example: a SameGoods record holding replacement item 7 and uang 5000 comes back
// with both replacement ids at -1, jumlahGanti 0 and uang 0.
SalesReturn SalesReturn::normalized() const
{
    SalesReturn r = *this;
    if (!usesReplacement()) {
        r.idTypeBarangGanti = -1;
        r.idSatuanGanti = -1;
        r.jumlahGanti = Decimal();
    }
    if (!usesMoney())
        r.uang = Decimal();
    return r;
}

namespace SalesReturnStore {

namespace {

// The full key for update, delete and the existence count, so a record must still carry its stored
// date to be found.
const QString kKey = QStringLiteral(
    "IDPenjualan=:IDPenjualan AND IDTypeBarang=:IDTypeBarang AND IDSatuan=:IDSatuan AND Tanggal=:Tanggal "
    "AND Nomor=:Nomor");

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

// Binds all fifteen fields by column name, whichever statement st holds; the key fields feed kKey.
void bindRecord(SqlStatement &st, const SalesReturn &r)
{
    st.bind({{QStringLiteral("Nomor"), r.nomor},
             {QStringLiteral("IDSatuan"), r.idSatuan},
             {QStringLiteral("IDTypeBarang"), r.idTypeBarang},
             {QStringLiteral("IDUser"), r.idUser},
             {QStringLiteral("IDPenjualan"), r.idPenjualan},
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

} // namespace

QString check(const SalesReturn &r)
{
    // Only kinds with other goods need a replacement; ids of 0 or below, including the -1 that
    // normalized() leaves, count as not chosen.
    if (r.usesReplacement() && (r.idTypeBarangGanti <= 0 || r.idSatuanGanti <= 0))
        return kNoReplacement;
    // Example: 10 returned with 12 good is refused, while 10 with 10 passes.
    if (r.jumlahBaik > r.jumlah)
        return kGoodAboveReturned;
    return QString();
}

Result save(const QSqlDatabase &db, const SalesReturn &entered)
{
    // Normalized first, so the row checked is the row written.
    const SalesReturn r = entered.normalized();
    if (const QString refused = check(r); !refused.isEmpty())
        return failed(refused);
    return inOneTransaction<Result>(db, [&] {
        // nomor 0 marks a record not saved yet; any other number is updated in place.
        const bool insert = r.nomor == 0;
        SqlStatement st(db, insert
            ? QStringLiteral("INSERT INTO ReturJual VALUES (0, :IDSatuan, :IDTypeBarang, :IDUser, :IDPenjualan, :Tanggal, "
                             ":Pembawa, :Jumlah, :JumlahBaik, :JenisGanti, :IDTypeBarangGanti, :IDSatuanGanti, "
                             ":JumlahGanti, :Uang, :Keterangan)")
            : QStringLiteral("UPDATE ReturJual SET IDUser=:IDUser, Pembawa=:Pembawa, Jumlah=:Jumlah, "
                             "JumlahBaik=:JumlahBaik, JenisGanti=:JenisGanti, IDTypeBarangGanti=:IDTypeBarangGanti, "
                             "IDSatuanGanti=:IDSatuanGanti, JumlahGanti=:JumlahGanti, Uang=:Uang, "
                             "Keterangan=:Keterangan WHERE ") + kKey);
        bindRecord(st, r);
        if (!st.exec())
            return failed(st.errorText());
        Result result;
        // A new record takes the number the server issued for the 0 inserted in the first column.
        result.nomor = insert ? st.query().lastInsertId().toInt() : r.nomor;
        if (!insert && st.query().numRowsAffected() < 1) {
            // Gone meanwhile (deleted on another workstation): not written
            // again. An update that changes nothing still matches its row.
            SqlStatement there(db, QStringLiteral("SELECT COUNT(*) FROM ReturJual WHERE ") + kKey);
            bindRecord(there, r);
            if (!there.execFirst())
                return failed(there.errorText());
            // A count of 0 means the row is gone, and the update matched nothing, so nothing was
            // written.
            if (there.query().value(0).toInt() == 0)
                return failed(QStringLiteral("Data retur nomor %1 tidak ditemukan (sudah dihapus)").arg(r.nomor));
        }
        result.ok = true;
        return result;
    });
}

// Deletes by kKey without looking at the rows affected, so a record already gone still reports ok
// with its nomor.
Result remove(const QSqlDatabase &db, const SalesReturn &r)
{
    return inOneTransaction<Result>(db, [&] {
        SqlStatement st(db, QStringLiteral("DELETE FROM ReturJual WHERE ") + kKey);
        bindRecord(st, r);
        if (!st.exec())
            return failed(st.errorText());
        Result result;
        result.ok = true;
        result.nomor = r.nomor;
        return result;
    });
}

// Looks up by note, item, unit and number, not by date. error must not be null, since a failed
// exec writes through it.
std::optional<SalesReturn> read(const QSqlDatabase &db, const QString &idPenjualan, int idTypeBarang, int idSatuan,
                                int nomor, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT * FROM ReturJual WHERE IDPenjualan=:IDPenjualan AND "
                                       "IDTypeBarang=:IDTypeBarang AND IDSatuan=:IDSatuan AND Nomor=:Nomor"));
    st.bind({{QStringLiteral("IDPenjualan"), idPenjualan},
             {QStringLiteral("IDTypeBarang"), idTypeBarang},
             {QStringLiteral("IDSatuan"), idSatuan},
             {QStringLiteral("Nomor"), nomor}});
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // No row leaves *error untouched.
    if (!st.query().next())
        return std::nullopt;
    SalesReturn r;
    r.nomor = st.value(QStringLiteral("Nomor")).toInt();
    r.idPenjualan = st.value(QStringLiteral("IDPenjualan")).toString();
    r.idTypeBarang = st.value(QStringLiteral("IDTypeBarang")).toInt();
    r.idSatuan = st.value(QStringLiteral("IDSatuan")).toInt();
    r.idUser = st.value(QStringLiteral("IDUser")).toString();
    r.tanggal = st.value(QStringLiteral("Tanggal")).toDate();
    r.pembawa = st.value(QStringLiteral("Pembawa")).toString();
    r.jumlah = Decimal::fromDb(st.value(QStringLiteral("Jumlah")));
    r.jumlahBaik = Decimal::fromDb(st.value(QStringLiteral("JumlahBaik")));
    r.jenisGanti = st.value(QStringLiteral("JenisGanti")).toInt();
    r.idTypeBarangGanti = st.value(QStringLiteral("IDTypeBarangGanti")).toInt();
    r.idSatuanGanti = st.value(QStringLiteral("IDSatuanGanti")).toInt();
    r.jumlahGanti = Decimal::fromDb(st.value(QStringLiteral("JumlahGanti")));
    r.uang = Decimal::fromDb(st.value(QStringLiteral("Uang")));
    r.keterangan = st.value(QStringLiteral("Keterangan")).toString();
    return r;
}

// Urut 0 keeps the placeholder row first. The records then sort on TanggalUrut and NomorUrut, the
// real date and number, because the shown dates and Nomor are text and would sort by characters.
QString listSql()
{
    return QStringLiteral(
        "SELECT * FROM ("
        "SELECT '' AS TanggalTampil, '' AS Tanggal, '***' AS Nomor, '-' AS Pembawa, '** Input Baru **' AS JenisGanti, "
        "'' AS Keterangan, 0 AS Urut, NULL AS TanggalUrut, 0 AS NomorUrut "
        "UNION ALL "
        "SELECT DATE_FORMAT(Tanggal, '%d-%m-%y'), DATE_FORMAT(Tanggal, '%d/%m/%Y'), CAST(Nomor AS CHAR), Pembawa, "
        "CASE JenisGanti WHEN 0 THEN 'Kembali Barang' WHEN 1 THEN 'Retur dengan barang yang sama' "
        "WHEN 2 THEN 'Retur dengan barang lain' WHEN 3 THEN 'Retur dengan uang' "
        "WHEN 4 THEN 'Retur dengan barang lain + uang' ELSE '' END, Keterangan, 1, Tanggal, Nomor "
        "FROM ReturJual WHERE IDPenjualan=:IDPenjualan AND IDTypeBarang=:IDTypeBarang AND IDSatuan=:IDSatuan"
        ") r ORDER BY Urut, TanggalUrut, NomorUrut");
}

} // namespace SalesReturnStore
