/*
 * Looks up a supplier, the next store note number and a supplier's outstanding units, and writes a
 * unit's changed selling prices. Each one is a single SqlStatement on the given connection. A
 * server error is reported as an empty optional or false, with the statement's text copied into
 * *error when error is not null. A lookup that finds nothing is not an error. The failed helper
 * keeps that reporting in one place for the queries that return an optional.
 */
#include "purchasequeries.h"

#include "sqlstatement.h"

namespace PurchaseQueries {

namespace {
// Copies the statement's error text into *error when a target is given and returns an empty
// optional. The caller's return type decides T, as in failed<QString>.
template <typename T>
std::optional<T> failed(const SqlStatement &st, QString *error)
{
    if (error)
        *error = st.errorText();
    return std::nullopt;
}
} // namespace

bool supplier(const QSqlDatabase &db, const QString &code, std::optional<Supplier> *found, QString *error)
{
    found->reset();
    // A code of any other length returns true with *found left empty, so the caller sees "no such
    // supplier" without a query being sent.
    if (code.size() != 5)
        return true;
    SqlStatement st(db, QStringLiteral(
        "SELECT NamaLengkap, Alamat, BatasPelunasan, Flag FROM MasterSupplier WHERE IDSupplier = :IDSupplier"));
    st.bind(QStringLiteral("IDSupplier"), code);
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        return false;
    }
    // Only the first matching row is read. With no row, *found stays reset and the call still
    // succeeds.
    if (st.query().next()) {
        Supplier s;
        s.nama = st.value(QStringLiteral("NamaLengkap")).toString();
        s.alamat = st.value(QStringLiteral("Alamat")).toString();
        s.batasPelunasan = st.value(QStringLiteral("BatasPelunasan")).toInt();
        // Flag is compared as text: only "0" gives true, and any other value, including NULL (read
        // as an empty string), gives false.
        s.named = st.value(QStringLiteral("Flag")).toString() == QLatin1String("0");
        *found = s;
    }
    return true;
}

std::optional<QString> nextNoBuktiToko(const QSqlDatabase &db, QString *error)
{
    // Characters 8 to 12 hold "MM/YY", 3 to 6 the sequence.
    SqlStatement st(db, QStringLiteral(
        "SELECT CONCAT('PB', LPAD(IFNULL(MAX(CAST(SUBSTRING(NoBuktiToko, 3, 4) AS UNSIGNED)), 0) + 1, 4, '0'), '/', "
        "DATE_FORMAT(NOW(), '%m/%y')) FROM HPembelian WHERE SUBSTRING(NoBuktiToko, 8, 5) = DATE_FORMAT(NOW(), '%m/%y')"));
    // The aggregate always yields one row, so execFirst failing means a server error. An empty
    // month gives MAX NULL, then 0 + 1, which is PB0001. A highest number of PB0012 gives PB0013,
    // padded back to four digits by LPAD.
    if (!st.execFirst())
        return failed<QString>(st, error);
    return st.query().value(0).toString();
}

std::optional<QVector<HangingGood>> hangingGoods(const QSqlDatabase &db, const QString &supplier, QString *error)
{
    // Joins each unit row to its item type and the item's supplier by code. One HangingGood is
    // returned per unit row with Gantung above zero.
    SqlStatement st(db, QStringLiteral(
        "SELECT m.KodeBarang, d.IDSatuan, d.Gantung FROM DSatuan d, MasterTypeBarang m, MasterSupplier s "
        "WHERE s.IDSupplier = m.KodeSupplier AND m.IDTypeBarang = d.IDTypeBarang AND d.Gantung > 0 "
        "AND s.IDSupplier = :kodes"));
    st.bind(QStringLiteral("kodes"), supplier);
    if (!st.exec())
        return failed<QVector<HangingGood>>(st, error);
    QVector<HangingGood> goods;
    while (st.query().next())
        goods << HangingGood{st.query().value(0).toString(), st.query().value(1).toInt(),
                             Decimal::fromDb(st.query().value(2))};
    return goods;
}

bool writeSellingPrices(const QSqlDatabase &db, int idTypeBarang, int idSatuan, const SellingPrices &changed,
                        QString *error)
{
    // Pairs each DSatuan column with its optional, so building the SET list and binding walk the
    // same three entries in the same order. A placeholder is bound only when its column was named.
    const std::pair<QString, const std::optional<Decimal> *> figures[] = {
        {QStringLiteral("Harga"), &changed.harga},
        {QStringLiteral("HargaGrosir"), &changed.hargaGrosir},
        {QStringLiteral("Diskon"), &changed.diskon}};
    QStringList columns;
    for (const auto &[column, value] : figures) {
        if (*value)
            columns << QStringLiteral("%1 = :%1").arg(column);
    }
    // Returns before building an UPDATE with an empty SET list.
    if (columns.isEmpty())
        return true;
    // With only harga and diskon set, the statement becomes "SET Harga = :Harga, Diskon =
    // :Diskon"; each column name doubles as its placeholder name.
    SqlStatement st(db, QStringLiteral("UPDATE DSatuan SET %1 WHERE IDTypeBarang = :idbarang AND IDSatuan = :idsatuan")
                            .arg(columns.join(QStringLiteral(", "))));
    for (const auto &[column, value] : figures) {
        if (*value)
            st.bind(column, (*value)->toDb());
    }
    st.bind(QStringLiteral("idbarang"), idTypeBarang);
    st.bind(QStringLiteral("idsatuan"), idSatuan);
    if (st.exec())
        return true;
    if (error)
        *error = st.errorText();
    return false;
}

} // namespace PurchaseQueries
