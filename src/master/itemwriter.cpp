#include "itemwriter.h"

#include "session.h"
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

} // namespace

QVariant add(const MasterValues &values, const UnitLines &units, QString *error)
{
    const QSqlDatabase db = Session::db();
    SqlTransaction transaction(db);
    if (!transaction.started()) {
        *error = transaction.errorText();
        return {};
    }
    if (!categoryExists(db, values.value(QStringLiteral("IDKategori")), error))
        return {};
    SqlStatement key(db, QStringLiteral("SELECT GenerateKodeTypeBarang()"));
    if (!key.execFirst()) {
        *error = key.errorText();
        return {};
    }
    const QVariant id = key.query().value(0);
    MasterValues row = values;
    row.insert(QStringLiteral("IDTypeBarang"), id);
    if (!run(db, QStringLiteral("Insert Into MasterTypeBarang Values(:IDTypeBarang,:IDKategori,:TypeBarang,:kodebarang,"
                                ":KenaPajak,:Merk,:KodeSupplier)"),
             row, error)
        || !units.write(db, id, error))
        return {};
    if (!transaction.commit()) {
        *error = transaction.errorText();
        return {};
    }
    return id;
}

bool update(const QVariant &idTypeBarang, const MasterValues &values, const UnitLines &units, QString *error)
{
    const QSqlDatabase db = Session::db();
    SqlTransaction transaction(db);
    if (!transaction.started()) {
        *error = transaction.errorText();
        return false;
    }
    MasterValues row = values;
    row.insert(QStringLiteral("IDTypeBarang"), idTypeBarang);
    if (!categoryExists(db, values.value(QStringLiteral("IDKategori")), error)
        || !run(db, QStringLiteral("Update MasterTypeBarang Set TypeBarang=:TypeBarang, IDKategori=:IDKategori, "
                                   "KodeBarang=:KodeBarang, KenaPajak=:KenaPajak, Merk=:Merk, KodeSupplier=:KodeSupplier "
                                   "where IDTypeBarang=:IDTypeBarang"),
                row, error)
        || !units.write(db, idTypeBarang, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.errorText();
        return false;
    }
    return true;
}

} // namespace ItemWriter
