#include "itemwriter.h"

#include "sqlstatement.h"
#include "unitlines.h"

namespace ItemWriter {

namespace {

// The chosen category must still be there: an item without one would
// drop out of every list, which joins items to their category.
bool categoryExists(const QSqlDatabase &db, const QVariant &idKategori, QString *error)
{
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

// What one try of a save answers (inOneTransaction).
struct Written {
    bool ok = false;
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
        SqlStatement key(db, QStringLiteral("SELECT GenerateKodeTypeBarang()"));
        if (!key.execFirst()) {
            r.error = key.errorText();
            return r;
        }
        const QVariant id = key.query().value(0);
        MasterValues row = values;
        row.insert(QStringLiteral("IDTypeBarang"), id);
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
    if (!written.ok) {
        *error = written.error;
        return {};
    }
    return written.id;
}

bool update(const QSqlDatabase &db, const QVariant &idTypeBarang, const MasterValues &values, const UnitLines &units, QString *error)
{
    const Written written = inOneTransaction<Written>(db, [&] {
        Written r;
        MasterValues row = values;
        row.insert(QStringLiteral("IDTypeBarang"), idTypeBarang);
        SqlStatement item(db, QStringLiteral("Update MasterTypeBarang Set TypeBarang=:TypeBarang, IDKategori=:IDKategori, "
                                             "KodeBarang=:KodeBarang, KenaPajak=:KenaPajak, Merk=:Merk, "
                                             "KodeSupplier=:KodeSupplier where IDTypeBarang=:IDTypeBarang"));
        bindValues(item, row);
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

} // namespace ItemWriter
