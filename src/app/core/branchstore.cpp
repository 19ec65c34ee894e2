/*
 * Builds the branch table's MasterTable: its key field and its insert, update and delete
 * statements. Their named placeholders must be bound under exactly these names by whoever runs
 * them.
 */
#include "branchstore.h"

namespace BranchStore {

MasterTable branches()
{
    return {
        .keyField = QStringLiteral("idcabang"),
        .insertSql = QStringLiteral(
            " insert into mastercabang (namacabang, alamat, lastclose)  values(:namacabang, :alamat, :lastclose) "),
        .updateSql = QStringLiteral(" update mastercabang   set namacabang=:namacabang, alamat=:alamat, lastclose=:lastclose "
                                     "where  idcabang=:idcabang "),
        .deleteSql = QStringLiteral(" delete from mastercabang where idcabang = :idcabang "),
    };
}

} // namespace BranchStore
