/*
 * Builds the report query behind the printed purchase note: sql() joins each line of one note to
 * its header and to the item, unit, supplier and user names, with display columns computed by the
 * server, and query() pairs it with the dataset name and the bound note id.
 */
#include "notabelidataset.h"

namespace NotaBeliDataset {

// DiskonRp is the line's discount per unit: the amount discount plus the percent share of
// HargaSat, rounded to two places; for HargaSat 10000, DiskonPersen 5 and DiskonRp 200 it is 200 +
// 500 = 700.00. With format(…, 2, 'id_ID') 1234.5 reads 1.234,50, shown as (1.234,50) on a
// returned line.
QString sql()
{
    // DPembelian has no line key of its own beyond the hidden Urut, which
    // follows the order the lines were written in.
    return QStringLiteral(
        "select h.IDPembelian, h.NoBuktiToko, h.NoBuktiSupplier, h.Tanggal, h.IDSupplier, "
        "ifnull(u.NamaLengkap, '') as NamaUser, ifnull(s.NamaLengkap, '') as NamaLengkap, "
        "ifnull(s.Alamat, '') as Alamat, ifnull(s.Telp, '') as telp, "
        "d.FlagBonus, ifnull(b.KodeBarang, '') as KodeBarang, "
        "if(d.FlagBonus = '1', concat('**', ifnull(b.TypeBarang, '')), ifnull(b.TypeBarang, '')) as TypeBarang, "
        "if(d.FlagBonus = '1', -d.Qty, d.Qty) as realqty, d.Qty, ifnull(m.Satuan, '') as Satuan, "
        "d.HargaSat, d.DiskonPersen as DiskonItemPersen, "
        "ROUND(d.DiskonRp+(d.DiskonPersen*d.HargaSat/100),2) as DiskonRp, "
        "d.HargaStlhDiskon as hargastlhdiskon, d.Subtotal as subtotal, "
        "if(d.FlagBonus = '1', concat('(', format(d.Subtotal, 2, 'id_ID'), ')'), "
        "format(d.Subtotal, 2, 'id_ID')) as SubtotalSblmPajak, "
        "h.Total, h.DiskonPersen, h.DiskonRp as diskonrpheader, h.PajakPersen, h.TOTALPAJAK as TotalPajak, "
        "h.GrandTotal, h.BayarKredit, if(h.BayarKredit = '1', 'KREDIT', 'TUNAI') as CaraBayar, "
        "h.UangMuka, h.Sisa, if(h.BayarKredit = '1', h.BatasTanggal, null) as BatasTanggal, "
        "h.Keterangan as keterangan "
        "from DPembelian d "
        "join HPembelian h on h.IDPembelian = d.IDPembelian "
        "left join MasterTypeBarang b on b.IDTypeBarang = d.IDTypeBarang "
        "left join MasterSatuan m on m.IDSatuan = d.IDSatuan "
        "left join MasterSupplier s on s.IDSupplier = h.IDSupplier "
        "left join MasterUser u on u.IDUser = h.IDUser "
        "where d.IDPembelian = :IDPembelian "
        "order by d.FlagBonus, d.Urut");
}

// The binding's key is the placeholder's name without its colon.
ReportQuery query(const QString &idPembelian)
{
    return {kName, sql(), {{QStringLiteral("IDPembelian"), idPembelian}}};
}

} // namespace NotaBeliDataset
