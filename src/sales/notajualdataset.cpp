#include "notajualdataset.h"

#include "settingawal.h"
#include "unitconversion.h"

namespace NotaJualDataset {

namespace {

// A tax note's (flag '1') FlagBonus lines are free goods given with the
// sale: marked "**" but counted out, not negated.
// Every join but the header's is an outer one: a line must not drop off the
// printed note because its customer, user or category row (or even its item
// or unit) was removed after the sale.
const QString kSelect = QStringLiteral(
    "select h.IDPenjualan, h.NoBuktiToko, h.Tanggal, h.IDCustomer, "
    "ifnull(u.NamaLengkap, '') as NamaUser, "
    "if(h.IDCustomer = '00000', 'Cash', ifnull(c.NamaLengkap, '')) as NamaLengkap, "
    "if(h.IDCustomer = '00000', 'Cash', ifnull(c.NamaLengkap, '')) as namasaya, "
    "ifnull(c.Alamat, '') as Alamat, ifnull(c.Telp, '') as telp, ifnull(c.Bank, '') as bank, "
    "d.IDDPenjualan, d.FlagBonus, ifnull(b.KodeBarang, '') as KodeBarang, "
    "if(d.FlagBonus = '1', concat('**', ifnull(b.TypeBarang, '')), ifnull(b.TypeBarang, '')) as TypeBarang, "
    "if(d.FlagBonus = '1' and h.flag <> '1', -d.Qty, d.Qty) as realqty, "
    "ifnull(s.Satuan, '') as Satuan, d.HargaSat, d.Qty, "
    "ifnull(ds.Ket, '') as konv, ifnull(ds.Berat, 0) as berat, "
    "%1 as tkonv, "
    "d.DiskonPersen as DiskonItemPersen, d.HargaStlhDiskon as hargastlhdiskon, "
    "ROUND(d.DiskonRp+(d.DiskonPersen*d.HargaSat/100),2) as DiskonRp, "
    "d.Subtotal as subtotal, "
    "if(d.FlagBonus = '1', concat('(', format(d.SubTotalSblmPajak, 2, 'id_ID'), ')'), "
    "format(d.SubTotalSblmPajak, 2, 'id_ID')) as SubtotalSblmPajak, "
    "h.Total, h.DiskonPersen, h.DiskonRp as diskonrpheader, h.TotalPajak, h.GrandTotal, "
    "h.BayarKredit, h.UangMuka, h.Sisa, h.BatasTanggal, h.Keterangan as keterangan, "
    "ifnull(k.Kategori, '') as kategori, "
    "h.totalexpedisi as TOTALEXPEDISI, h.kaliexpedisi, h.keteranganexpedisi, h.hargaexpedisiper "
    "from DPenjualan d "
    "join HPenjualan h on h.IDPenjualan = d.IDPenjualan "
    "left join MasterTypeBarang b on b.IDTypeBarang = d.IDTypeBarang "
    "left join MasterSatuan s on s.IDSatuan = d.IDSatuan "
    "left join DSatuan ds on ds.IDTypeBarang = d.IDTypeBarang and ds.IDSatuan = d.IDSatuan "
    "left join MasterCustomer c on c.IDCustomer = h.IDCustomer "
    "left join MasterUser u on u.IDUser = h.IDUser "
    "left join MasterKategori k on k.IDKategori = b.IDKategori "
    "where d.IDPenjualan = :IDPenjualan");

} // namespace

LineOrder lineOrderOf(const QString &pengurutannotajual)
{
    if (pengurutannotajual == QLatin1String("Urut Kategori"))
        return LineOrder::ByCategory;
    if (pengurutannotajual == QLatin1String("Urut Pemasukan"))
        return LineOrder::ByEntry;
    return LineOrder::Unordered;
}

LineOrder lineOrderOf(const SettingAwal &settings)
{
    return lineOrderOf(settings.pengurutannotajual);
}

QString sql(LineOrder order)
{
    // The line key ends every order: two lines of one item (two units) keep
    // the order they were entered in, so a note prints the same each time.
    // A server gives rows without ORDER BY in no promised order, so the
    // value that asks for none still gets the order stored.
    QString orderBy;
    switch (order) {
    case LineOrder::ByCategory:
        orderBy = QStringLiteral(" order by d.FlagBonus asc, b.IDKategori, b.TypeBarang asc, d.IDDPenjualan");
        break;
    case LineOrder::ByEntry:
        orderBy = QStringLiteral(" order by d.FlagBonus asc, d.IDDPenjualan, b.IDKategori, b.TypeBarang asc");
        break;
    case LineOrder::Unordered:
        orderBy = QStringLiteral(" order by d.IDDPenjualan");
        break;
    }
    return kSelect.arg(UnitConversion::firstFromSql(QStringLiteral("d.IDSatuan"), UnitConversion::Zero::AsStored))
           + orderBy;
}

ReportQuery query(const QString &idPenjualan, LineOrder order)
{
    return {kName, sql(order), {{QStringLiteral("IDPenjualan"), idPenjualan}}};
}

} // namespace NotaJualDataset
