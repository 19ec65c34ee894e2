/*
 * Looks an item up by its code. The statement returns every item with that code, and findByCode
 * reads at most two rows to tell no item, one item and a shared code apart, handing a shared code
 * to the one shared twin chooser window. Item::fromRecord copies the columns it needs by name, so
 * the SELECT * row serves it.
 */
#include "itemlookup.h"

#include "formpilihbarangkembar.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"

namespace ItemLookup {

Item Item::fromRecord(const QSqlRecord &row)
{
    Item item;
    item.idTypeBarang = row.value(QStringLiteral("IDTypeBarang")).toInt();
    item.kodeBarang = row.value(QStringLiteral("KodeBarang")).toString();
    item.typeBarang = row.value(QStringLiteral("TypeBarang")).toString();
    item.kenaPajak = row.value(QStringLiteral("KenaPajak")).toString();
    item.idKategori = row.value(QStringLiteral("IDKategori")).toInt();
    item.merk = row.value(QStringLiteral("Merk")).toString();
    item.kodeSupplier = row.value(QStringLiteral("KodeSupplier")).toString();
    return item;
}

QString byCodeSql()
{
    // The order only makes the chooser's rows come in a stable order.
    return QStringLiteral("SELECT * FROM MasterTypeBarang WHERE KodeBarang=:KodeBarang ORDER BY IDTypeBarang");
}

Result findByCode(const QString &code)
{
    SqlStatement st(Session::db(), byCodeSql());
    st.bind(QStringLiteral("KodeBarang"), code);
    // A statement that did not run becomes a failure carrying its text, never the empty "not
    // found" result below.
    if (!st.exec())
        return Result::failure(st.errorText());
    QSqlQuery &q = st.query();
    // No first row: the default Result, with no item and failed false, is "not found".
    if (!q.next())
        return {};
    const QSqlRecord first = q.record();
    // Only a second row is needed to know the code is shared; with exactly one row the record
    // already read becomes the item.
    if (!q.next())
        return {Item::fromRecord(first), false, QString()};
    // The chooser receives the code, not the rows read here, and its answer is returned unchanged.
    return sharedWindow<TFormPilihBarangKembar>().choose(code);
}

} // namespace ItemLookup
