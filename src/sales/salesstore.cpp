#include "salesstore.h"

#include "salesqueries.h"
#include "sqlstatement.h"

namespace SalesStore {

namespace {

const QString kInsertHeader = QStringLiteral(
    "INSERT INTO HPenjualan VALUES (:IDPenjualan, :IDUser, :IDCustomer, :Tanggal, :JenisNota, :NoBuktiToko, "
    ":BayarKredit, :UangMuka, :Sisa, :BatasTanggal, :Keterangan, :Total, :DiskonPersen, :DiskonRp, :TotalPajak, "
    ":PajakPersen, :GrandTotal, '0', :kaliexpedisi, :hargaexpedisi, :idrutepengiriman, :keteranganexpedisi, "
    ":totalexpedisi)");
const QString kInsertLine = QStringLiteral(
    "INSERT INTO DPenjualan (IDSatuan, IDPenjualan, IDTypeBarang, HargaSat, Tax, Qty, DiskonPersen, DiskonRp, "
    "HargaStlhDiskon, Subtotal, SubTotalSblmPajak, FlagBonus, HargaBeli) "
    "VALUES (:IDSatuan, :IDPenjualan, :IDTypeBarang, :HargaSat, :Tax, :Qty, :DiskonPersen, :DiskonRp, "
    ":HargaStlhDiskon, :Subtotal, :SubTotalSblmPajak, :FlagBonus, :HargaBeli)");

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

bool insertLine(const QSqlDatabase &db, const QString &id, const SalesLine &l, bool returned, QString *error)
{
    // The purchase price at the save, read on its own: the line's trigger
    // changes DSatuan, which the insert itself may then not read.
    const auto cost = SalesQueries::cost(db, l.idTypeBarang, l.idSatuan, error);
    if (!cost)
        return false;
    SqlStatement st(db, kInsertLine);
    st.bind({{QStringLiteral("IDSatuan"), l.idSatuan},
             {QStringLiteral("IDPenjualan"), id},
             {QStringLiteral("IDTypeBarang"), l.idTypeBarang},
             {QStringLiteral("HargaSat"), l.hargaSat.toDb()},
             {QStringLiteral("Tax"), l.tax.toDb()},
             {QStringLiteral("Qty"), l.qty.toDb()},
             {QStringLiteral("DiskonPersen"), l.diskonPersen.toDb()},
             {QStringLiteral("DiskonRp"), l.diskonRp.toDb()},
             {QStringLiteral("HargaStlhDiskon"), l.hargaStlhDiskon.toDb()},
             {QStringLiteral("Subtotal"), l.subtotal.toDb()},
             {QStringLiteral("SubTotalSblmPajak"), l.subtotalSblmPajak.toDb()},
             {QStringLiteral("FlagBonus"), returned ? QStringLiteral("1") : QStringLiteral("0")},
             {QStringLiteral("HargaBeli"), cost->toDb()}});
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    return true;
}

} // namespace

Result write(const QSqlDatabase &db, const SalesNote &note)
{
    if (note.kredit) {
        SqlStatement customer(db, QStringLiteral("SELECT flag FROM MasterCustomer WHERE IDCustomer = :IDCustomer"));
        customer.bind(QStringLiteral("IDCustomer"), note.idCustomer);
        if (!customer.exec())
            return failed(customer.errorText());
        if (!customer.query().next() || customer.query().value(0).toString() != QLatin1String("0"))
            return failed(kNamelessCredit);
        if (note.uangMuka > note.grandTotal)
            return failed(kDownPaymentTooHigh);
    }

    SqlStatement number(db, QStringLiteral("SELECT BuatNotaJual()"));
    if (!number.execFirst())
        return failed(number.errorText().isEmpty() ? QStringLiteral("BuatNotaJual tidak memberi nomor") : number.errorText());
    const QString id = number.query().value(0).toString();

    SqlStatement header(db, kInsertHeader);
    header.bind({{QStringLiteral("IDPenjualan"), id},
                 {QStringLiteral("IDUser"), note.idUser},
                 {QStringLiteral("IDCustomer"), note.idCustomer},
                 {QStringLiteral("Tanggal"), note.tanggal},
                 {QStringLiteral("JenisNota"), note.jenisNota},
                 {QStringLiteral("NoBuktiToko"), note.noBuktiToko},
                 {QStringLiteral("BayarKredit"), note.kredit ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("UangMuka"), note.storedUangMuka().toDb()},
                 {QStringLiteral("Sisa"), note.sisa().toDb()},
                 {QStringLiteral("BatasTanggal"), note.storedBatasTanggal()},
                 {QStringLiteral("Keterangan"), note.storedKeterangan()},
                 {QStringLiteral("Total"), note.total.toDb()},
                 {QStringLiteral("DiskonPersen"), note.diskonPersen.toDb()},
                 {QStringLiteral("DiskonRp"), note.diskonRp.toDb()},
                 {QStringLiteral("TotalPajak"), note.totalPajak.toDb()},
                 {QStringLiteral("PajakPersen"), note.pajakPersen.toDb()},
                 {QStringLiteral("GrandTotal"), note.grandTotal.toDb()},
                 {QStringLiteral("kaliexpedisi"), note.kaliExpedisi.toDb()},
                 {QStringLiteral("hargaexpedisi"), note.hargaExpedisiPer.toDb()},
                 {QStringLiteral("idrutepengiriman"), note.idRutePengiriman},
                 {QStringLiteral("keteranganexpedisi"), note.keteranganExpedisi.toUpper()},
                 {QStringLiteral("totalexpedisi"), note.totalExpedisi.toDb()}});
    if (!header.exec())
        return failed(header.errorText());

    QString error;
    for (const SalesLine &l : note.lines)
        if (!insertLine(db, id, l, false, &error))
            return failed(error);
    for (const SalesLine &l : note.returned)
        if (!insertLine(db, id, l, true, &error))
            return failed(error);
    Result r;
    r.ok = true;
    r.idPenjualan = id;
    return r;
}

Result save(const QSqlDatabase &db, const SalesNote &note)
{
    SqlTransaction transaction(db);
    if (!transaction.started())
        return failed(transaction.errorText());
    Result r = write(db, note);
    if (!r.ok)
        return r; // rolled back
    if (!transaction.commit())
        return failed(transaction.errorText());
    return r;
}

} // namespace SalesStore
