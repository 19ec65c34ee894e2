/*
 * Describes for MasterStore how provinces, cities, expeditions and delivery routes are written.
 * Each description gives the key column name and one insert, update and delete, with values bound
 * by :name. None of the inserts lists the key column, so the server assigns it. Every update and
 * delete picks its row by the column named in keyField.
 */
#include "regionstore.h"

namespace RegionStore {

MasterTable provinces()
{
    return {
        .keyField = QStringLiteral("idprovinsi"),
        .insertSql = QStringLiteral(" insert into masterprovinsi (provinsi) values (:provinsi) "),
        .updateSql = QStringLiteral("update masterprovinsi set provinsi=:nprovinsi where idprovinsi=:idprovinsi "),
        .deleteSql = QStringLiteral(" delete from masterprovinsi where idprovinsi=:idprovinsi"),
    };
}

MasterTable cities()
{
    return {
        .keyField = QStringLiteral("idkota"),
        .insertSql = QStringLiteral(" Insert into masterkota(kota, idprovinsi ) values(:kota, :idprovinsi)"),
        .updateSql = QStringLiteral("update masterkota set kota=:kota, idprovinsi=:idprovinsi where idkota=:idkota "),
        .deleteSql = QStringLiteral(" delete from masterkota where idkota=:idkota"),
    };
}

MasterTable expeditions()
{
    return {
        .keyField = QStringLiteral("idexpedisi"),
        .insertSql = QStringLiteral(" Insert into masterexpedisi(expedisi, keterangan ) values(:expedisi, :keterangan)"),
        .updateSql = QStringLiteral(
            "update masterexpedisi set expedisi=:expedisi, keterangan=:keterangan where idexpedisi=:idexpedisi "),
        .deleteSql = QStringLiteral(" delete from masterexpedisi where idexpedisi=:idexpedisi"),
    };
}

MasterTable routes()
{
    return {
        .keyField = QStringLiteral("idrutepengiriman"),
        .insertSql = QStringLiteral(
            " Insert into rutepengiriman(idkotaasal, idkotatujuan, idexpedisi, hargaperkilo, hargakhusus, keterangan, "
            "lamapengiriman1, lamapengiriman2 )  values(:idkotaasal, :idkotatujuan, :idexpedisi, :hargaperkilo, "
            ":hargakhusus, :keterangan, :lamapengiriman1, :lamapengiriman2)"),
        .updateSql = QStringLiteral(
            " update rutepengiriman set idexpedisi = :idexpedisi, idkotaasal=:idkotaasal, idkotatujuan=:idkotatujuan  , "
            "lamapengiriman1 = :lamapengiriman1, lamapengiriman2 = :lamapengiriman2, hargaperkilo=:hargaperkilo  , "
            "hargakhusus = :hargakhusus, keterangan=:keterangan where idrutepengiriman=:idrutepengiriman "),
        .deleteSql = QStringLiteral(" delete from rutepengiriman where idrutepengiriman=:idrutepengiriman"),
    };
}

} // namespace RegionStore
