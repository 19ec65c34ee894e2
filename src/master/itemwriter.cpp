/*
 * Writes items and their unit rows. add and update run their steps through inOneTransaction, whose
 * step lambda returns a Written carrying success, the key and the error out of the transaction;
 * add also passes a check that looks for the saved row by key and name. bringImported and
 * deleteAll run plain statements inside the caller's transaction. The helpers run, exec and
 * categoryExists turn a failed statement into its error text.
 */
#include "itemwriter.h"

#include "sqlstatement.h"
#include "unitlines.h"

namespace ItemWriter {

namespace {

// The chosen category must still be there: an item without one would
// drop out of every list, which joins items to their category.
bool categoryExists(const QSqlDatabase &db, const QVariant &idKategori, QString *error)
{
    // LOCK IN SHARE MODE holds the category row until this transaction ends, so another connection
    // cannot delete it between this check and the item's write.
    SqlStatement st(db, QStringLiteral("SELECT IDKategori FROM MasterKategori WHERE IDKategori=:IDKategori LOCK IN SHARE MODE"));
    st.bind(QStringLiteral("IDKategori"), idKategori);
    if (st.execFirst())
        return true;
    *error = st.errorText().isEmpty() ? QStringLiteral("Kategori tidak ditemukan") : st.errorText();
    return false;
}

bool run(const QSqlDatabase &db, const QString &sql, const MasterValues &values, QString *error)
{
    SqlStatement st(db, sql);
    bindValues(st, values);
    if (st.exec())
        return true;
    *error = st.errorText();
    return false;
}

bool exec(SqlStatement &st, QString *error)
{
    if (st.exec())
        return true;
    *error = st.errorText();
    return false;
}

// What one try of a save answers (inOneTransaction).
struct Written {
    bool ok = false;
    // Stays invalid when ok is false, which is how add comes to return an invalid key.
    QVariant id;
    QString error;
};

} // namespace

MasterTable table()
{
    return {
        .keyField = QStringLiteral("IDTypeBarang"),
        .deleteSql = QStringLiteral("Delete From MasterTypeBarang Where IDTypeBarang=:IDTypeBarang"),
    };
}

QVariant add(const QSqlDatabase &db, const MasterValues &values, const UnitLines &units, QString *error)
{
    const Written written = inOneTransaction<Written>(db, [&] {
        Written r;
        if (!categoryExists(db, values.value(QStringLiteral("IDKategori")), &r.error))
            return r;
        // The key is generated inside the same transaction as the insert that uses it.
        SqlStatement key(db, QStringLiteral("SELECT GenerateKodeTypeBarang()"));
        if (!key.execFirst()) {
            r.error = key.errorText();
            return r;
        }
        const QVariant id = key.query().value(0);
        MasterValues row = values;
        row.insert(QStringLiteral("IDTypeBarang"), id);
        // The INSERT names no columns, so its placeholders must follow the table's column order:
        // key, category, name, code, tax flag, brand, supplier code.
        if (!run(db, QStringLiteral("Insert Into MasterTypeBarang Values(:IDTypeBarang,:IDKategori,:TypeBarang,:kodebarang,"
                                    ":KenaPajak,:Merk,:KodeSupplier)"),
                 row, &r.error)
            || !units.write(db, id, &r.error))
            return r;
        r.ok = true;
        r.id = id;
        return r;
    }, [&](const Written &w) {
        // After a commit cut off: the item is there under its key.
        return rowStored(db, QStringLiteral("SELECT 1 FROM MasterTypeBarang WHERE IDTypeBarang=:id AND TypeBarang=:TypeBarang"),
                         {{QStringLiteral("id"), w.id}, {QStringLiteral("TypeBarang"), values.value(QStringLiteral("TypeBarang"))}});
    });
    // The invalid QVariant returned here is the failure signal; the error text goes to *error.
    if (!written.ok) {
        *error = written.error;
        return {};
    }
    return written.id;
}

bool update(const QSqlDatabase &db, const QVariant &idTypeBarang, const MasterValues &values, const UnitLines &units, QString *error)
{
    // Unlike add, no check after a lost commit is passed here.
    const Written written = inOneTransaction<Written>(db, [&] {
        Written r;
        MasterValues row = values;
        row.insert(QStringLiteral("IDTypeBarang"), idTypeBarang);
        SqlStatement item(db, QStringLiteral("Update MasterTypeBarang Set TypeBarang=:TypeBarang, IDKategori=:IDKategori, "
                                             "KodeBarang=:KodeBarang, KenaPajak=:KenaPajak, Merk=:Merk, "
                                             "KodeSupplier=:KodeSupplier where IDTypeBarang=:IDTypeBarang"));
        bindValues(item, row);
        // The steps run in order and stop at the first failure: category check, the item's row,
        // then the unit changes, so *error holds the text of the step that failed.
        if (!categoryExists(db, values.value(QStringLiteral("IDKategori")), &r.error)
            || !execEditedUpdate(item, QStringLiteral("Barang tidak ditemukan (sudah dihapus di komputer lain), "
                                                      "perubahan tidak disimpan!!!"),
                                 &r.error)
            || !units.write(db, idTypeBarang, &r.error))
            return r;
        r.ok = true;
        r.id = idTypeBarang;
        return r;
    });
    if (!written.ok)
        *error = written.error;
    return written.ok;
}

std::optional<int> bringImported(const QSqlDatabase &db, int idTypeBarang, const ImportedItem &item, QString *error)
{
    int id = idTypeBarang;
    // An existing item is only renamed; its category, code, tax flag, brand and supplier code
    // stay.
    if (id != 0) {
        SqlStatement rename(db, QStringLiteral("UPDATE MasterTypeBarang SET TypeBarang = :TypeBarang "
                                               "WHERE IDTypeBarang = :IDTypeBarang"));
        rename.bind({{QStringLiteral("TypeBarang"), item.namaBarang}, {QStringLiteral("IDTypeBarang"), id}});
        if (!exec(rename, error))
            return std::nullopt;
    } else {
        SqlStatement key(db, QStringLiteral("SELECT GenerateKodeTypeBarang()"));
        if (!key.execFirst()) {
            *error = key.errorText();
            return std::nullopt;
        }
        id = key.query().value(0).toInt();
        // A new imported item is taxable ('1') with empty brand and supplier code.
        SqlStatement insert(db, QStringLiteral(
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KenaPajak, Merk, "
            "KodeSupplier) VALUES (:IDTypeBarang, :IDKategori, :TypeBarang, :KodeBarang, '1', '', '')"));
        insert.bind({{QStringLiteral("IDTypeBarang"), id},
                     {QStringLiteral("IDKategori"), item.idKategori},
                     {QStringLiteral("TypeBarang"), item.namaBarang},
                     {QStringLiteral("KodeBarang"), item.kodeBarang}});
        if (!exec(insert, error))
            return std::nullopt;
    }
    // This UPDATE changes no row when the item lacks the unit; that is not an error, and the
    // INSERT below adds the row. For an existing unit row the price is set here and the INSERT
    // adds nothing.
    SqlStatement price(db, QStringLiteral("UPDATE DSatuan SET Harga = :Harga WHERE IDTypeBarang = :IDTypeBarang "
                                          "AND IDSatuan = :IDSatuan"));
    price.bind({{QStringLiteral("Harga"), item.harga.toDb()},
                {QStringLiteral("IDTypeBarang"), id},
                {QStringLiteral("IDSatuan"), item.idSatuan}});
    if (!exec(price, error))
        return std::nullopt;
    // INSERT ... SELECT FROM DUAL WHERE NOT EXISTS adds the unit row only when it is missing, with
    // the price and every other number zero, so running this twice leaves one row.
    SqlStatement unit(db, QStringLiteral(
        "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Berat, Stok, HargaBeli, Harga, Diskon, HargaGrosir, "
        "Gantung, Harga3, stokminimal) SELECT :IDTypeBarang, :IDSatuan, '', 0, 0, 0, :Harga, 0, 0, 0, 0, 0 "
        "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM DSatuan WHERE IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan)"));
    unit.bind({{QStringLiteral("Harga"), item.harga.toDb()},
               {QStringLiteral("IDTypeBarang"), id},
               {QStringLiteral("IDSatuan"), item.idSatuan}});
    if (!exec(unit, error))
        return std::nullopt;
    return id;
}

bool deleteAll(const QSqlDatabase &db, QString *error)
{
    // Items go first, then unit rows; && stops at the first failure, leaving that statement's
    // error in *error.
    return execSql(db, QStringLiteral("delete from mastertypebarang"), {}, error)
        && execSql(db, QStringLiteral("delete from dsatuan"), {}, error);
}

} // namespace ItemWriter
