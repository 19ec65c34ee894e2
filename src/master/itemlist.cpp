/*
 * Builds the item window's list statement and fetches one item's row of that list, both from one
 * shared column list and join, so a row fetched by key has the same columns as the rows of the
 * list. sql() appends the category filter, the key-word filter and the order; row() appends a test
 * on the key instead.
 */
#include "itemlist.h"

#include "runstatement.h"
#include "session.h"

namespace ItemList {

namespace {

const QString kColumns = QStringLiteral(
    "Select m.IDTypeBarang, m.IDKategori, k.Kategori, m.TypeBarang, m.KodeBarang, m.KenaPajak, m.Merk, m.KodeSupplier, "
    "CONCAT('[', k.Kategori, '] [', IF(IFNULL(m.Merk, '') = '', ' ', m.Merk), '] ', m.TypeBarang) TypeBaranga "
    "From MasterTypeBarang m, MasterKategori k Where k.IDKategori=m.IDKategori ");

} // namespace

QString sql()
{
    // Binding :semuakategori to 1 makes the category test true for every row, so one statement
    // serves both one category and all of them; kColumns ends in a blank, so the appended "and"
    // joins its WHERE cleanly.
    return kColumns + QStringLiteral("and (m.IDKategori=:IDKategori or 1=:semuakategori) and (TypeBarang like :KataKunci "
                                     "or kodebarang like :katakunci or merk like :katakunci) "
                                     "Order By m.TypeBarang, k.Kategori asc");
}

QSqlRecord row(const QVariant &idTypeBarang)
{
    SqlStatement st(Session::db(), kColumns + QStringLiteral("and m.IDTypeBarang=:IDTypeBarang"));
    st.bind(QStringLiteral("IDTypeBarang"), idTypeBarang);
    // The same empty record stands for a key with no row and for a statement that failed;
    // firstRowOrShow is what shows the failure.
    return firstRowOrShow(st) ? st.query().record() : QSqlRecord();
}

} // namespace ItemList
