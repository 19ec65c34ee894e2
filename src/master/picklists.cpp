/*
 * Sets up each pick list on the one TFormBrowse window that sharedWindow hands out. Every list
 * calls begin(), then sets its statement and columns, and sometimes the widths and an add button,
 * before it passes the window to pick(). pick() runs the window modally and calls begin() again.
 * Because one window serves every list, each function sets all it needs from begin() on and relies
 * on nothing an earlier list left behind. Several item lists match the search text against the
 * name, the brand and the item code in one statement.
 */
#include "picklists.h"

#include "formbrowse.h"
#include "itemwindow.h"
#include "routelist.h"
#include "sharedwindow.h"

#include <QDialog>

namespace PickLists {

namespace {

// Shows the configured list; the design is put back whatever the answer.
std::optional<QSqlRecord> pick(TFormBrowse &browse)
{
    // chosen stays empty unless the dialog is accepted, so Cancel or closing the window yields
    // nullopt. The record is read before begin() runs, while the accepted row is still current.
    std::optional<QSqlRecord> chosen;
    if (browse.exec() == QDialog::Accepted)
        chosen = browse.currentRecord();
    browse.begin();
    return chosen;
}

} // namespace

std::optional<QString> supplier()
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    browse.setSql(QStringLiteral("select IDSupplier as Kode,NamaLengkap from MasterSupplier Where Flag=\"0\" and "
                                 "NamaLengkap like :KataKunci order by NamaLengkap asc"));
    browse.setColumn(1, QStringLiteral("NamaLengkap"), QStringLiteral("Nama Supplier"), true, 300);
    const auto row = pick(browse);
    if (!row)
        return std::nullopt;
    // Only Kode is kept, converted to text, so a caller gets the IDSupplier as a string such as
    // "12", not a number.
    return row->value(QStringLiteral("Kode")).toString();
}

std::optional<QSqlRecord> itemWithPurchasePrices(bool withBrand)
{
    // IFNULL(NULLIF(Merk, '')) turns both a NULL and an empty brand into one space. For example,
    // category "Cat", no brand and type "X" give "[Cat] [ ] X". Without it, MySQL's CONCAT would
    // make the whole name NULL for a brand stored as NULL.
    const QString name = withBrand
        ? QStringLiteral("CONCAT('[', k.Kategori, '] ', '[', IFNULL(NULLIF(b.Merk, ''), ' '), '] ', b.TypeBarang)")
        : QStringLiteral("CONCAT('[', k.Kategori, '] ', b.TypeBarang)");
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // The name expression fills the %1 slot before the statement is set. The join with dsatuan
    // gives one row per unit, so an item with two units is listed twice, each row with that unit's
    // prices.
    browse.setSql(QStringLiteral(
        "select b.IDTypeBarang, b.KodeBarang as Kode, %1 as KategoriTypeBarang, b.TypeBarang, d.IDSatuan, "
        "d.hargabeli, d.harga as hargajual, d.hargagrosir from MasterTypeBarang b, MasterKategori k, dsatuan d "
        "Where d.idtypebarang=b.idtypebarang and b.IdKategori=k.IdKategori AND (b.TypeBarang like :KataKunci or "
        "b.merk like :katakunci or b.kodebarang like :katakunci) order by b.TypeBarang asc").arg(name));
    browse.setColumn(1, QStringLiteral("KategoriTypeBarang"), QStringLiteral("Nama Barang"), true, 400);
    browse.setColumn(2, QStringLiteral("hargabeli"), QStringLiteral("hargabeli"), true, 100);
    browse.setColumn(3, QStringLiteral("hargajual"), QStringLiteral("hargajual"), true, 100);
    browse.setColumn(4, QStringLiteral("hargagrosir"), QStringLiteral("hargagrosir"), true, 100);
    return pick(browse);
}

std::optional<QSqlRecord> customer(bool forSales)
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    if (forSales) {
        // The left joins keep customers that have no route or no destination city, and for those
        // ifnull gives an empty kotatujuan. Column 2 is set only in this branch, so the plain form
        // shows the name alone.
        browse.setSql(QStringLiteral(
            "select c.IDCustomer as Kode, c.NamaLengkap, c.tambahanrupiah, c.tambahanpersen, c.idrutepengiriman, "
            "ifnull(k.kota, '') as kotatujuan from MasterCustomer c left join rutepengiriman r "
            "on r.idrutepengiriman = c.idrutepengiriman left join masterkota k on k.idkota = r.idkotatujuan "
            "Where c.Flag=\"0\" and c.NamaLengkap like :KataKunci order by c.NamaLengkap asc"));
        browse.setColumn(2, QStringLiteral("kotatujuan"), QStringLiteral("Kota Tujuan"), true, 150);
    } else {
        browse.setSql(QStringLiteral("select IDCustomer as Kode,NamaLengkap from MasterCustomer Where Flag=\"0\" and "
                                     "NamaLengkap like :KataKunci order by NamaLengkap asc"));
    }
    // This is set after the branch, so both forms share the same name column.
    browse.setColumn(1, QStringLiteral("NamaLengkap"), QStringLiteral("Nama Customer"), true, 300);
    return pick(browse);
}

std::optional<QSqlRecord> route()
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // RouteList::sql() is followed directly by "where", so that statement must end with whitespace
    // and carry no WHERE of its own. Rows are ordered by expedition, then origin, then
    // destination.
    browse.setSql(RouteList::sql() + QStringLiteral(
        "where (kotaasal like :katakunci or kotatujuan like :katakunci) order by expedisi, kotaasal, kotatujuan"));
    browse.setColumn(1, QStringLiteral("expedisi"), QStringLiteral("Expedisi"), true, 140);
    browse.setColumn(2, QStringLiteral("Kotaasal"), QStringLiteral("Kota Asal"), true, 100);
    browse.setColumn(3, QStringLiteral("kotatujuan"), QStringLiteral("Kota Tujuan"), true, 100);
    browse.setColumn(4, QStringLiteral("hpk"), QStringLiteral("Harga/Kilo"), true, 100);
    browse.setColumn(5, QStringLiteral("lama"), QStringLiteral("Lama Pengiriman"), true, 100);
    browse.setWidths(680, 660);
    return pick(browse);
}

std::optional<QSqlRecord> itemWithPrices(bool showPrices)
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // This also joins MasterSatuan for the unit name and orders by IDSatuan within each item, so
    // the units of one item sit next to each other.
    browse.setSql(QStringLiteral(
        "select b.IDTypeBarang, b.KodeBarang as Kode, b.TypeBarang, b.KenaPajak, "
        "CONCAT('[', k.Kategori, '] ', '[', IFNULL(NULLIF(b.Merk, ''), ' '), '] ', b.TypeBarang) as KategoriTypeBarang, "
        "d.IDSatuan, s.Satuan, d.harga, d.hargagrosir, d.stok, d.harga3 "
        "from MasterTypeBarang b, MasterKategori k, dsatuan d, MasterSatuan s "
        "Where d.idtypebarang=b.idtypebarang and b.IdKategori=k.IdKategori and s.IDSatuan=d.IDSatuan AND "
        "(b.TypeBarang like :KataKunci or b.merk like :katakunci or b.kodebarang like :katakunci) "
        "order by b.TypeBarang asc, d.IDSatuan asc"));
    browse.setColumn(1, QStringLiteral("KategoriTypeBarang"), QStringLiteral("Nama Barang"), true, 440);
    // showPrices only hides the three price columns. harga, hargagrosir and harga3 are still in
    // the returned record.
    browse.setColumn(2, QStringLiteral("harga"), QStringLiteral("Harga"), showPrices, 100);
    browse.setColumn(3, QStringLiteral("hargagrosir"), QStringLiteral("Harga2"), showPrices, 100);
    browse.setColumn(4, QStringLiteral("harga3"), QStringLiteral("Harga3"), showPrices, 100);
    browse.setColumn(5, QStringLiteral("stok"), QStringLiteral("Stok"), true, 80);
    // Two rows of one item differ by their unit.
    browse.setColumn(6, QStringLiteral("Satuan"), QStringLiteral("Satuan"), true, 70);
    browse.setWidths(1300, 1280);
    // The add button's action only opens the item window. pick() still returns whatever row the
    // user then accepts.
    browse.showAddButton([] { ItemWindow::open(); });
    return pick(browse);
}

std::optional<QSqlRecord> itemForReturnLines(bool showPrices)
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // Unlike itemWithPrices, this list has no unit name, no stock and no brand in the name. harga
    // is always shown, and only hargagrosir follows showPrices.
    browse.setSql(QStringLiteral(
        "select b.IDTypeBarang, b.KodeBarang as Kode, b.TypeBarang, b.KenaPajak, "
        "CONCAT('[', k.Kategori, '] ', b.TypeBarang) as KategoriTypeBarang, d.IDSatuan, d.harga, d.hargagrosir "
        "from MasterTypeBarang b, MasterKategori k, dsatuan d Where d.idtypebarang=b.idtypebarang and "
        "b.IdKategori=k.IdKategori AND (b.TypeBarang like :KataKunci or b.merk like :katakunci or "
        "b.kodebarang like :katakunci) order by b.TypeBarang asc"));
    browse.setColumn(1, QStringLiteral("KategoriTypeBarang"), QStringLiteral("Nama Barang"), true, 400);
    browse.setColumn(2, QStringLiteral("harga"), QStringLiteral("Harga"), true, 100);
    browse.setColumn(3, QStringLiteral("hargagrosir"), QStringLiteral("Harga2"), showPrices, 100);
    return pick(browse);
}

std::optional<QSqlRecord> agent(bool withMarkups)
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // Both forms return Kode and NamaLengkap. Only the withMarkups form selects tambahanrupiah and
    // tambahanpersen, so a caller without it finds no markups in the record.
    browse.setSql(withMarkups
        ? QStringLiteral("select IDAgen as Kode,NamaLengkap, tambahanrupiah, tambahanpersen from MasterAgen "
                         "Where Flag=\"0\" and NamaLengkap like :KataKunci order by NamaLengkap asc")
        : QStringLiteral("select IDAgen as Kode,NamaLengkap from MasterAgen Where Flag=\"0\" and NamaLengkap like "
                         ":KataKunci order by NamaLengkap asc"));
    browse.setColumn(1, QStringLiteral("NamaLengkap"), QStringLiteral("Nama Agen"), true, 300);
    return pick(browse);
}

std::optional<QSqlRecord> deliveryItem()
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // The unit of the row comes along, so the row chosen is the unit the
    // line gets.
    browse.setSql(QStringLiteral(
        "select mt.IDTypeBarang, KodeBarang as Kode, TypeBarang, mk.kategori, ds.harga, ds.IDSatuan, ms.Satuan "
        "from MasterTypeBarang mt, dsatuan ds, mastersatuan ms, masterkategori mk "
        "Where TypeBarang like :katakunci and mt.idtypebarang = ds.idtypebarang and ds.idsatuan=ms.idsatuan "
        "and mk.idkategori=mt.idkategori order by TypeBarang asc"));
    browse.setColumn(1, QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), true, 300);
    browse.setColumn(2, QStringLiteral("Kategori"), QStringLiteral("Kategori"), true, 120);
    browse.setColumn(3, QStringLiteral("harga"), QStringLiteral("harga"), true, 100);
    browse.setColumn(4, QStringLiteral("Satuan"), QStringLiteral("Satuan"), true, 70);
    browse.setWidths(760, 740);
    browse.showAddButton([] { ItemWindow::open(); });
    return pick(browse);
}

} // namespace PickLists
