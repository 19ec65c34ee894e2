#include "purchasestore.h"

#include "sqlstatement.h"
#include "stockkind.h"
#include "stockledger.h"

#include <QDateTime>

namespace PurchaseStore {

namespace {

const QString kInsertHeader = QStringLiteral(
    "INSERT INTO HPembelian VALUES (:IDPembelian, :IDUser, :IDSupplier, :Tanggal, :NoBuktiToko, :NoBuktiSupplier, "
    ":BayarKredit, :UangMuka, :Sisa, :BatasTanggal, :Keterangan, :Total, :DiskonPersen, :DiskonRp, :TOTALPAJAK, "
    ":PajakPersen, :GrandTotal)");
const QString kInsertLine = QStringLiteral(
    "INSERT INTO DPembelian VALUES (:IDPembelian, :IDSatuan, :IDTypeBarang, :HargaSat, :Qty, :DiskonPersen, "
    ":DiskonRp, :HargaStlhDiskon, :Subtotal, :FlagBonus)");

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

bool insertLine(const QSqlDatabase &db, const QString &id, const PurchaseLine &l, bool returned, QString *error)
{
    SqlStatement st(db, kInsertLine);
    st.bind({{QStringLiteral("IDPembelian"), id},
             {QStringLiteral("IDSatuan"), l.idSatuan},
             {QStringLiteral("IDTypeBarang"), l.idTypeBarang},
             {QStringLiteral("HargaSat"), l.hargaSat.toDb()},
             {QStringLiteral("Qty"), l.qty.toDb()},
             {QStringLiteral("DiskonPersen"), l.diskonPersen.toDb()},
             {QStringLiteral("DiskonRp"), l.diskonRp.toDb()},
             {QStringLiteral("HargaStlhDiskon"), l.hargaStlhDiskon.toDb()},
             {QStringLiteral("Subtotal"), l.subtotal.toDb()},
             {QStringLiteral("FlagBonus"), returned ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    return true;
}

// The returned-goods effects that the program writes itself.
bool writeReturned(const QSqlDatabase &db, const QString &id, const PurchaseLine &l, bool withRegularLines,
                   const QString &supplierName, const QDate &tanggal, QString *error)
{
    // Gantung first; Stok goes through the ledger so that the card row
    // carries the stock as read back after the change.
    SqlStatement gantung(db, withRegularLines
        ? QStringLiteral("UPDATE DSatuan SET Gantung = Gantung - :Qty WHERE IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan")
        : QStringLiteral("UPDATE DSatuan SET Gantung = Gantung + :Qty WHERE IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan"));
    gantung.bind({{QStringLiteral("Qty"), l.qty.toDb()},
                  {QStringLiteral("IDTypeBarang"), l.idTypeBarang},
                  {QStringLiteral("IDSatuan"), l.idSatuan}});
    if (!gantung.exec()) {
        *error = gantung.errorText();
        return false;
    }
    StockMovement m;
    m.idTypeBarang = l.idTypeBarang;
    m.idSatuan = l.idSatuan;
    m.jenis = StockKind::Beli;
    m.noNota = id;
    m.tanggal = tanggal.startOfDay();
    m.keterangan = withRegularLines ? QStringLiteral("Gantung Kurang") : supplierName;
    m.masuk = withRegularLines ? Decimal() : -l.qty;
    const auto row = StockLedger::write(db, m, error);
    if (!row)
        return false;
    SqlStatement report(db, QStringLiteral("INSERT INTO LaporanPembelianHarian VALUES (:IDPembelian, :IDTypeBarang, :IDSatuan, :Sisa)"));
    report.bind({{QStringLiteral("IDPembelian"), id},
                 {QStringLiteral("IDTypeBarang"), l.idTypeBarang},
                 {QStringLiteral("IDSatuan"), l.idSatuan},
                 {QStringLiteral("Sisa"), row->sisaStok.toDb()}});
    if (!report.exec()) {
        *error = report.errorText();
        return false;
    }
    return true;
}

} // namespace

Result write(const QSqlDatabase &db, const PurchaseNote &note)
{
    SqlStatement supplier(db, QStringLiteral("SELECT NamaLengkap, Flag FROM MasterSupplier WHERE IDSupplier = :IDSupplier"));
    supplier.bind(QStringLiteral("IDSupplier"), note.idSupplier);
    if (!supplier.exec())
        return failed(supplier.errorText());
    if (!supplier.query().next())
        return failed(QStringLiteral("Supplier belum dimasukkan!!!"));
    const QString supplierName = supplier.value(QStringLiteral("NamaLengkap")).toString();
    // A credit note needs a named supplier: never saved as cash instead.
    if (note.kredit && supplier.value(QStringLiteral("Flag")).toString() != QStringLiteral("0"))
        return failed(QStringLiteral("Supplier tanpa nama tidak bisa melakukan pembayaran secara kredit!!!"));

    SqlStatement number(db, QStringLiteral("SELECT BuatNotaBeli()"));
    if (!number.execFirst())
        return failed(number.errorText().isEmpty() ? QStringLiteral("BuatNotaBeli tidak memberi nomor") : number.errorText());
    const QString id = number.query().value(0).toString();

    SqlStatement header(db, kInsertHeader);
    header.bind({{QStringLiteral("IDPembelian"), id},
                 {QStringLiteral("IDUser"), note.idUser},
                 {QStringLiteral("IDSupplier"), note.idSupplier},
                 {QStringLiteral("Tanggal"), note.tanggal},
                 {QStringLiteral("NoBuktiToko"), note.noBuktiToko},
                 {QStringLiteral("NoBuktiSupplier"), note.noBuktiSupplier},
                 {QStringLiteral("BayarKredit"), note.kredit ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("UangMuka"), note.storedUangMuka().toDb()},
                 {QStringLiteral("Sisa"), note.sisa().toDb()},
                 {QStringLiteral("BatasTanggal"), note.storedBatasTanggal()},
                 {QStringLiteral("Keterangan"), note.storedKeterangan()},
                 {QStringLiteral("Total"), note.total.toDb()},
                 {QStringLiteral("DiskonPersen"), note.diskonPersen.toDb()},
                 {QStringLiteral("DiskonRp"), note.diskonRp.toDb()},
                 {QStringLiteral("TOTALPAJAK"), note.totalPajak.toDb()},
                 {QStringLiteral("PajakPersen"), note.pajakPersen.toDb()},
                 {QStringLiteral("GrandTotal"), note.grandTotal.toDb()}});
    if (!header.exec())
        return failed(header.errorText());

    QString error;
    for (const PurchaseLine &l : note.lines) {
        if (!insertLine(db, id, l, false, &error))
            return failed(error);
        SqlStatement price(db, QStringLiteral("SELECT GetHargaBeli(:IDTypeBarang, :IDSatuan)"));
        price.bind({{QStringLiteral("IDTypeBarang"), l.idTypeBarang}, {QStringLiteral("IDSatuan"), l.idSatuan}});
        if (!price.exec())
            return failed(price.errorText());
    }
    const bool withRegularLines = !note.lines.isEmpty();
    for (const PurchaseLine &l : note.returned) {
        if (!insertLine(db, id, l, true, &error)
            || !writeReturned(db, id, l, withRegularLines, supplierName, note.tanggal, &error))
            return failed(error);
    }
    Result r;
    r.ok = true;
    r.idPembelian = id;
    return r;
}

Result save(const QSqlDatabase &db, const PurchaseNote &note)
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

} // namespace PurchaseStore
