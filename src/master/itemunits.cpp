/*
 * Loads one item's units with their prices and stock into ItemUnit values and finds one of them by
 * unit key. load reads the columns by position, so the SELECT's column order and the assignments
 * below must change together.
 */
#include "itemunits.h"

#include "sqlstatement.h"

namespace ItemUnits {

std::optional<QVector<ItemUnit>> load(const QSqlDatabase &db, int idTypeBarang, QString *error)
{
    SqlStatement st(db, QStringLiteral(
        "SELECT d.IDSatuan, s.Satuan, d.HargaBeli, d.Harga, d.HargaGrosir, d.Harga3, d.Diskon, d.Stok, d.Gantung, "
        "d.stokminimal FROM DSatuan d, MasterSatuan s WHERE d.IDSatuan = s.IDSatuan AND d.IDTypeBarang = :IDTypeBarang "
        "ORDER BY s.Satuan ASC"));
    st.bind(QStringLiteral("IDTypeBarang"), idTypeBarang);
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        // Only a failed statement gives nullopt; an item without units yields an empty vector, so
        // callers can tell an error from no units.
        return std::nullopt;
    }
    QVector<ItemUnit> units;
    QSqlQuery &q = st.query();
    while (q.next()) {
        ItemUnit u;
        u.idSatuan = q.value(0).toInt();
        u.satuan = q.value(1).toString();
        // Money and quantity columns go through Decimal::fromDb; only stokminimal is read as a
        // plain int.
        u.hargaBeli = Decimal::fromDb(q.value(2));
        u.harga = Decimal::fromDb(q.value(3));
        u.hargaGrosir = Decimal::fromDb(q.value(4));
        u.harga3 = Decimal::fromDb(q.value(5));
        u.diskon = Decimal::fromDb(q.value(6));
        u.stok = Decimal::fromDb(q.value(7));
        u.gantung = Decimal::fromDb(q.value(8));
        u.stokMinimal = q.value(9).toInt();
        units << u;
    }
    return units;
}

// The pointer points into `units` and is valid only while that vector lives unchanged; if a unit
// key were listed twice, the first entry is returned.
const ItemUnit *find(const QVector<ItemUnit> &units, int idSatuan)
{
    for (const ItemUnit &u : units)
        if (u.idSatuan == idSatuan)
            return &u;
    return nullptr;
}

} // namespace ItemUnits
