#include "itemtrack.h"

#include "numbertext.h"
#include "sqlstatement.h"

namespace ItemTrack {

QString sql()
{
    // UNION ALL: two lines alike are two lines. The period is half-open up
    // to the day after the last day, so notes of the last day (which carry
    // their time) count and the range stays on the date indexes.
    return QStringLiteral(
        "select xx.*, format(h2,0,'id_ID') h22, sum(subtotal) over () jumlah from ( "
        "( select h.tanggal, h.nobuktitoko, d.qty, format(d.hargastlhdiskon,0,'id_ID') h1, d.qty*d.hargastlhdiskon h2, "
        "(d.qty*d.hargastlhdiskon) subtotal, d.hargastlhdiskon, concat(mc.namalengkap,' ',mc.namakasir) nama "
        "from hpenjualan h, dpenjualan d, mastercustomer mc where h.idpenjualan = d.idpenjualan "
        "and h.idcustomer = mc.idcustomer and d.idsatuan = :idsatuan and d.idtypebarang = :idtypebarang "
        "and (h.tanggal>=:tanggal1 and h.tanggal<:sesudah) ) "
        "union all "
        "( select h.tanggal, h.nobuktitoko, d.qty, format(d.hargasat,0,'id_ID') h1, subtotal h2, subtotal, d.hargasat, "
        "concat(mc.namalengkap,' ',mc.namakasir) nama from htitipan h, dtitipan d, masteragen mc "
        "where h.idtitipan = d.idtitipan and h.idagen = mc.idagen and d.idsatuan = :idsatuan "
        "and d.idtypebarang = :idtypebarang and (h.tanggal>=:tanggal1 and h.tanggal<:sesudah) ) "
        ") xx order by tanggal");
}

void bind(SqlStatement &statement, int idTypeBarang, int idSatuan, const QDate &from, const QDate &to)
{
    statement.bind(QStringLiteral("idtypebarang"), idTypeBarang);
    statement.bind(QStringLiteral("idsatuan"), idSatuan);
    statement.bind(QStringLiteral("tanggal1"), from.startOfDay());
    statement.bind(QStringLiteral("sesudah"), to.addDays(1).startOfDay());
}

QString totalText(const QString &plainSum)
{
    const QString money = NumberText::FormatUang(plainSum.isEmpty() ? QStringLiteral("0") : plainSum);
    return money.left(money.size() - 3);
}

} // namespace ItemTrack
