/*
 * Builds the MasterTable descriptions that MasterStore runs for the three partner tables. Each
 * description holds a key field name and insert, update and delete statements whose :names are
 * bound from the record being saved. Every insert writes '' for the key and '0' for Flag, the
 * value the pick lists filter on, so a new partner shows in them at once. The two FromSearch
 * variants copy the full description and replace only the update, so their insert and delete are
 * the same as the main ones.
 */
#include "partnerstore.h"

namespace PartnerStore {

MasterTable customers()
{
    // The customer insert names its columns, so it does not depend on the table's column order.
    // None of the updates here touches Flag, so saving a record keeps whatever Flag it has.
    return {
        .keyField = QStringLiteral("IDCustomer"),
        .insertSql = QStringLiteral(
            "Insert Into MasterCustomer (idcustomer, namalengkap, alamat, bank, telp, npwp, namakasir, kenapajak, pembeli, "
            "bataspelunasan, flag, tambahanrupiah, tambahanpersen, idrutepengiriman, lastclose, nomorrekening, idcabang) "
            "Values('', :NamaLengkap, :Alamat, :Bank, :Telp, :NPWP, :NamaKasir, :KenaPajak, :Pembeli, :BatasPelunasan, '0', "
            ":tambahanrupiah, :tambahanpersen, :idrutepengiriman, :lastclose, :nomorrekening, :idcabang)"),
        .updateSql = QStringLiteral(
            "Update MasterCustomer Set NamaLengkap=:NamaLengkap, Alamat=:Alamat, Bank=:Bank, Telp=:Telp, NPWP=:NPWP, "
            "NamaKasir=:NamaKasir, Pembeli=:Pembeli, KenaPajak=:KenaPajak, BatasPelunasan=:BatasPelunasan, "
            "tambahanrupiah=:tambahanrupiah, tambahanpersen = :tambahanpersen, idrutepengiriman = :idrutepengiriman, "
            "lastclose=:lastclose, nomorrekening = :nomorrekening, idcabang = :idcabang Where IDCustomer=:IDCustomer"),
        .deleteSql = QStringLiteral("Delete From MasterCustomer Where IDCustomer=:IDCustomer"),
    };
}

MasterTable suppliers()
{
    // This insert lists no columns, so its eleven values must follow MasterSupplier's column
    // order; a column added to the table needs a value added here in the same place.
    return {
        .keyField = QStringLiteral("IDSupplier"),
        .insertSql = QStringLiteral(
            "Insert Into MasterSupplier Values('',:NamaLengkap,:Alamat,:Bank,:Telp,:NPWP,:NamaKasir,:BatasPelunasan,'0',"
            ":email,:kodepos)"),
        .updateSql = QStringLiteral(
            "Update MasterSupplier Set NamaLengkap=:NamaLengkap, Alamat=:Alamat, Bank=:Bank, Telp=:Telp, NPWP=:NPWP, "
            "NamaKasir=:NamaKasir, BatasPelunasan=:BatasPelunasan, email=:email, kodepos=:kodepos "
            "Where IDSupplier=:IDSupplier"),
        .deleteSql = QStringLiteral("Delete From MasterSupplier Where IDSupplier=:IDSupplier"),
    };
}

MasterTable agents()
{
    // The markups bind as :TR and :TP, not by their column names, so whatever binds this record
    // must supply them under those two names.
    return {
        .keyField = QStringLiteral("IDAgen"),
        .insertSql = QStringLiteral(
            "Insert Into MasterAgen Values('',:NamaLengkap,:Alamat,:Bank,:Telp,:NPWP,:NamaKasir,:BatasPelunasan,'0',:TR,:TP)"),
        .updateSql = QStringLiteral(
            "Update MasterAgen Set NamaLengkap=:NamaLengkap, Alamat=:Alamat, Bank=:Bank, Telp=:Telp, NPWP=:NPWP, "
            "NamaKasir=:NamaKasir, BatasPelunasan=:BatasPelunasan, TambahanRupiah=:TR, TambahanPersen=:TP "
            "Where IDAgen=:IDAgen"),
        .deleteSql = QStringLiteral("Delete From MasterAgen Where IDAgen=:IDAgen"),
    };
}

MasterTable customersFromSearch()
{
    MasterTable t = customers();
    // Leaves tambahanrupiah, tambahanpersen, idrutepengiriman, lastclose, nomorrekening and
    // idcabang out, so an edit from the search dialog keeps their stored values.
    t.updateSql =
        QStringLiteral("Update MasterCustomer Set NamaLengkap=:NamaLengkap, Alamat=:Alamat, Bank=:Bank, Telp=:Telp, "
                       "NPWP=:NPWP, NamaKasir=:NamaKasir, Pembeli=:Pembeli, BatasPelunasan=:BatasPelunasan, "
                       "KenaPajak=:KenaPajak Where IDCustomer=:IDCustomer");
    return t;
}

MasterTable suppliersFromSearch()
{
    MasterTable t = suppliers();
    t.updateSql =
        QStringLiteral("Update MasterSupplier Set NamaLengkap=:NamaLengkap, Alamat=:Alamat, Bank=:Bank, Telp=:Telp, "
                       "NPWP=:NPWP, NamaKasir=:NamaKasir, BatasPelunasan=:BatasPelunasan Where IDSupplier=:IDSupplier");
    return t;
}

} // namespace PartnerStore
