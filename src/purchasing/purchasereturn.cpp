/*
 * Stores and lists the ReturBeli rows of one purchase-note line. A return is identified by five
 * columns: note, item, unit, date and number. read, the update in save and remove all match on
 * these through the shared WHERE text and bindKey. save first refuses a kind that needs a
 * replacement but has none, then writes the normalised row in one transaction. It inserts with
 * Nomor 0 and reads back the number the server issued, or it updates the keyed row. listSql and
 * kindText give the dialog's list and the same kind labels.
 */
#include "purchasereturn.h"

#include "sqlstatement.h"

PurchaseReturn PurchaseReturn::normalised() const
{
    // Works on a copy and clears what the kind does not use. A row changed from kind 4 to kind 1
    // therefore loses its replacement item, unit, quantity and money. Kind 3 keeps only uang.
    PurchaseReturn r = *this;
    if (!takesReplacement()) {
        r.idTypeBarangGanti = -1;
        r.idSatuanGanti = -1;
        r.jumlahGanti = Decimal();
    }
    if (!takesMoney())
        r.uang = Decimal();
    return r;
}

namespace PurchaseReturns {

namespace {

// Shared by read, the update and remove. The leading space lets it be appended straight after a
// table name or a SET list, and bindKey supplies every placeholder it names.
const QString kKeyWhere = QStringLiteral(
    " WHERE IDPembelian = :IDPembelian AND IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan"
    " AND Tanggal = :Tanggal AND Nomor = :Nomor");

void bindKey(SqlStatement &st, const PurchaseReturn &r)
{
    st.bind({{QStringLiteral("IDPembelian"), r.idPembelian},
             {QStringLiteral("IDTypeBarang"), r.idTypeBarang},
             {QStringLiteral("IDSatuan"), r.idSatuan},
             {QStringLiteral("Tanggal"), r.tanggal},
             {QStringLiteral("Nomor"), r.nomor}});
}

// ok stays false and nomor stays -1 from the defaults; only the message is carried.
Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

} // namespace

QString kindText(int jenisGanti)
{
    switch (jenisGanti) {
    case PurchaseReturn::GoodsBack: return QStringLiteral("Kembali Barang");
    case PurchaseReturn::SameGoods: return QStringLiteral("Retur dengan barang yang sama");
    case PurchaseReturn::OtherGoods: return QStringLiteral("Retur dengan barang lain");
    case PurchaseReturn::Money: return QStringLiteral("Retur dengan uang");
    // Any value outside 0 to 3, including 4, falls through to the combined label, matching the
    // innermost IF of listSql.
    default: return QStringLiteral("Retur dengan barang lain + uang");
    }
}

// The placeholder row has the same eight columns as the returns select, so UNION ALL accepts it.
// Nomor is cast to CHAR so both branches give text. The placeholder's NULL TanggalUrut and 0
// NomorUrut never matter, because its Urut of 0 already sorts it first.
QString listSql()
{
    // Urut puts the new-return row first; the returns follow by their date
    // (not by its day-of-month text) and number.
    return QStringLiteral(
        "SELECT Tanggal, TglAsli, Nomor, ReturDengan, Keterangan FROM ("
        " SELECT 1 AS Urut, DATE_FORMAT(Tanggal, '%d-%M-%Y') AS Tanggal, DATE_FORMAT(Tanggal, '%d/%m/%Y') AS TglAsli,"
        " Tanggal AS TanggalUrut, Nomor AS NomorUrut, CAST(Nomor AS CHAR) AS Nomor,"
        " IF(JenisGanti='0','Kembali Barang', IF(JenisGanti='1','Retur dengan barang yang sama',"
        " IF(JenisGanti='2','Retur dengan barang lain', IF(JenisGanti='3','Retur dengan uang',"
        "'Retur dengan barang lain + uang')))) AS ReturDengan, Keterangan"
        " FROM ReturBeli WHERE IDPembelian = :IDPembelian AND IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan"
        " UNION ALL"
        " SELECT 0, '** Input Baru **', '', NULL, 0, '***', '** Input Baru **', '** Input Baru **'"
        ") r ORDER BY Urut, TanggalUrut, NomorUrut");
}

std::optional<PurchaseReturn> read(const QSqlDatabase &db, const PurchaseReturn &key, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT r.* FROM ReturBeli r") + kKeyWhere);
    bindKey(st, key);
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // No matching row returns nullopt with *error untouched, which is how a caller tells a missing
    // row from a server error.
    if (!st.query().next())
        return std::nullopt;
    // Columns are read by name from r.*, so the column order of ReturBeli does not matter here.
    auto value = [&](const char *column) { return st.value(QString::fromLatin1(column)); };
    PurchaseReturn r;
    r.nomor = value("Nomor").toInt();
    r.idUser = value("IDUser").toString();
    r.idPembelian = value("IDPembelian").toString();
    r.idTypeBarang = value("IDTypeBarang").toInt();
    r.idSatuan = value("IDSatuan").toInt();
    r.tanggal = value("Tanggal").toDate();
    r.jumlah = Decimal::fromDb(value("Jumlah"));
    r.jenisGanti = value("JenisGanti").toInt();
    r.idTypeBarangGanti = value("IDTypeBarangGanti").toInt();
    r.idSatuanGanti = value("IDSatuanGanti").toInt();
    r.jumlahGanti = Decimal::fromDb(value("JumlahGanti"));
    r.uang = Decimal::fromDb(value("Uang"));
    r.keterangan = value("Keterangan").toString();
    return r;
}

Result save(const QSqlDatabase &db, const PurchaseReturn &given)
{
    // Checked on the caller's row before normalised() and before any transaction opens, so nothing
    // is written when kind 2 or 4 lacks its item or unit.
    if (given.missingReplacement())
        return failed(QStringLiteral("Barang pengganti belum dipilih!!!"));
    const PurchaseReturn r = given.normalised();
    return inOneTransaction<Result>(db, [&] {
        // Only a negative nomor inserts. Any other value, including 0, updates the row keyed by
        // that number.
        const bool isNew = r.nomor < 0;
        SqlStatement st(db, isNew
            ? QStringLiteral("INSERT INTO ReturBeli (Nomor, IDUser, IDTypeBarang, IDPembelian, IDSatuan, Tanggal, Jumlah, "
                             "JumlahBaik, JenisGanti, IDTypeBarangGanti, IDSatuanGanti, JumlahGanti, Uang, Keterangan) "
                             "VALUES (0, :IDUser, :IDTypeBarang, :IDPembelian, :IDSatuan, :Tanggal, :Jumlah, 0, "
                             ":JenisGanti, :IDTypeBarangGanti, :IDSatuanGanti, :JumlahGanti, :Uang, :Keterangan)")
            : QStringLiteral("UPDATE ReturBeli SET IDUser = :IDUser, Tanggal = :Tanggal, Jumlah = :Jumlah, JumlahBaik = 0, "
                             "JenisGanti = :JenisGanti, IDTypeBarangGanti = :IDTypeBarangGanti, "
                             "IDSatuanGanti = :IDSatuanGanti, JumlahGanti = :JumlahGanti, Uang = :Uang, "
                             "Keterangan = :Keterangan") + kKeyWhere);
        // The update's SET and WHERE share :Tanggal, so it matches only a row already on that date
        // and never moves a return to another date.
        bindKey(st, r);
        st.bind({{QStringLiteral("IDUser"), r.idUser},
                 {QStringLiteral("Jumlah"), r.jumlah.toDb()},
                 {QStringLiteral("JenisGanti"), r.jenisGanti},
                 {QStringLiteral("IDTypeBarangGanti"), r.idTypeBarangGanti},
                 {QStringLiteral("IDSatuanGanti"), r.idSatuanGanti},
                 {QStringLiteral("JumlahGanti"), r.jumlahGanti.toDb()},
                 {QStringLiteral("Uang"), r.uang.toDb()},
                 {QStringLiteral("Keterangan"), r.keterangan}});
        // An insert runs here and an update only below, so the statement runs exactly once either
        // way.
        if (isNew && !st.exec())
            return failed(st.errorText());
        // An update of a return deleted on another workstation meanwhile
        // writes nothing: refused, never reported as saved.
        QString error;
        if (!isNew
            && !execEditedUpdate(st, QStringLiteral("Data retur nomor %1 tidak ditemukan (sudah dihapus)").arg(r.nomor),
                                 &error))
            return failed(error);
        Result result;
        result.ok = true;
        // lastInsertId is the number the server assigned in place of the 0 passed in. An update
        // keeps the key's number.
        result.nomor = isNew ? st.query().lastInsertId().toInt() : r.nomor;
        return result;
    });
}

Result remove(const QSqlDatabase &db, const PurchaseReturn &key)
{
    // Succeeds whenever the DELETE runs, whether or not it matched a row. nomor echoes the key.
    return inOneTransaction<Result>(db, [&] {
        SqlStatement st(db, QStringLiteral("DELETE FROM ReturBeli") + kKeyWhere);
        bindKey(st, key);
        if (!st.exec())
            return failed(st.errorText());
        Result result;
        result.ok = true;
        result.nomor = key.nomor;
        return result;
    });
}

} // namespace PurchaseReturns
