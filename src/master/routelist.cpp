/*
 * Holds the text of the route list query; callers append their own where and order by clauses
 * after it.
 */
#include "routelist.h"

namespace RouteList {

QString sql()
{
    // Left joins keep a route whose expedition or city row is missing, and ifnull turns those
    // missing names into empty text.
    return QStringLiteral(
        "select * from (select r.idrutepengiriman as kode, r.*, ifnull(e.expedisi,'') expedisi, "
        "ifnull(ka.kota,'') kotaasal, ifnull(kt.kota,'') kotatujuan, format(r.hargaperkilo,0,'id_ID') hpk, "
        "concat(format(r.lamapengiriman1,2,'id_ID'),'-',format(r.lamapengiriman2,2,'id_ID')) lama "
        "from rutepengiriman r left join masterexpedisi e on e.idexpedisi=r.idexpedisi "
        "left join masterkota ka on ka.idkota=r.idkotaasal left join masterkota kt on kt.idkota=r.idkotatujuan) rute ");
}

} // namespace RouteList
