#include "picklists.h"

#include "formbrowse.h"
#include "sharedwindow.h"

#include <QDialog>

namespace PickLists {

namespace {

// Shows the configured list; the design is put back whatever the answer.
std::optional<QSqlRecord> pick(TFormBrowse &browse)
{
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
    return row->value(QStringLiteral("Kode")).toString();
}

std::optional<QSqlRecord> itemWithPurchasePrices(bool withBrand)
{
    const QString name = withBrand
        ? QStringLiteral("CONCAT('[', k.Kategori, '] ', '[', IFNULL(NULLIF(b.Merk, ''), ' '), '] ', b.TypeBarang)")
        : QStringLiteral("CONCAT('[', k.Kategori, '] ', b.TypeBarang)");
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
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

} // namespace PickLists
