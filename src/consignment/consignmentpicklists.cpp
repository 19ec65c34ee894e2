/*
 * Configures the one shared TFormBrowse dialog for each consignment pick list and runs it modally
 * through pick, which returns the highlighted row's record only when the dialog was accepted. Each
 * list calls begin before setting its statement and columns, and pick calls it again after the
 * dialog closes, so every list starts from and leaves the same state of the shared dialog.
 */
#include "consignmentpicklists.h"

#include "formbrowse.h"
#include "itemwindow.h"
#include "sharedwindow.h"

namespace ConsignmentPickLists {

namespace {

std::optional<QSqlRecord> pick(TFormBrowse &browse)
{
    // The record is taken before begin runs again, while the list still shows the chosen row.
    std::optional<QSqlRecord> chosen;
    if (browse.exec() == QDialog::Accepted)
        chosen = browse.currentRecord();
    browse.begin();
    return chosen;
}

} // namespace

std::optional<QSqlRecord> agent(bool withMarkups)
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    // Both statements filter on :KataKunci and start with Kode and NamaLengkap, so the one column
    // setup below serves either.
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

} // namespace ConsignmentPickLists
