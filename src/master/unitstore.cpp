/*
 * Supplies the insert, update and delete statements that MasterStore runs for units and unit
 * relations, each keyed by its table's own key field.
 */
#include "unitstore.h"

namespace UnitStore {

MasterTable units()
{
    return {
        .keyField = QStringLiteral("IDSatuan"),
        .insertSql = QStringLiteral("Insert Into MasterSatuan Values(0,:Satuan)"),
        .updateSql = QStringLiteral("Update MasterSatuan Set Satuan=:Satuan Where IDSatuan=:IDSatuan"),
        .deleteSql = QStringLiteral("Delete From MasterSatuan Where IDSatuan=:IDSatuan"),
    };
}

MasterTable relations()
{
    return {
        .keyField = QStringLiteral("IDRelasiSatuan"),
        .insertSql = QStringLiteral("Insert Into RelasiSatuan Values(0,:IDSatuanBesar,:IDSatuanKecil,:Konversi)"),
        .updateSql = QStringLiteral(
            "Update RelasiSatuan Set IDSatuanBesar=:IDSatuanBesar, IDSatuanKecil=:IDSatuanKecil, Konversi=:Konversi "
            "Where IDRelasiSatuan=:IDRelasiSatuan"),
        .deleteSql = QStringLiteral("Delete From RelasiSatuan Where IDRelasiSatuan=:IDRelasiSatuan"),
    };
}

} // namespace UnitStore
