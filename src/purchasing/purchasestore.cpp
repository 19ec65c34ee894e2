#include "purchasestore.h"

#include "noteheaderbinding.h"
#include "purchasetables.h"
#include "sqlstatement.h"
#include "stockkind.h"
#include "stockledger.h"

#include <QDateTime>

#include <optional>

namespace PurchaseStore {

namespace {

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

// In the order of purchaseTables().lines.columns.
QVariantList lineRow(const QString &id, const PurchaseLine &l, bool returned)
{
    return {id, l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(), l.diskonPersen.toDb(),
            l.diskonRp.toDb(), l.hargaStlhDiskon.toDb(), l.subtotal.toDb(),
            returned ? QStringLiteral("1") : QStringLiteral("0")};
}

// The returned-goods effect of one line, applied (sign 1: kind 1 dated by
// the note) or taken back (sign -1: kind 6 "Edit Beli" dated now, the
// correction's undo, which the stock history counts at the note's date
// `tanggal`). Gantung first; Stok goes through the ledger so that
// the card row carries the stock as read back after the change.
std::optional<StockCardRow> moveReturned(const QSqlDatabase &db, const QString &id, int idTypeBarang, int idSatuan,
                                         const Decimal &qty, int sign, bool withRegularLines,
                                         const QString &supplierName, const QDateTime &tanggal, QString *error)
{
    // With regular lines the supplier delivers what it owed (Gantung down);
    // without them the goods go back to it (Gantung up).
    const Decimal gantungChange = withRegularLines ? -qty * Decimal(sign) : qty * Decimal(sign);
    SqlStatement gantung(db, QStringLiteral(
        "UPDATE DSatuan SET Gantung = Gantung + :Qty WHERE IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan"));
    gantung.bind({{QStringLiteral("Qty"), gantungChange.toDb()},
                  {QStringLiteral("IDTypeBarang"), idTypeBarang},
                  {QStringLiteral("IDSatuan"), idSatuan}});
    if (!gantung.exec()) {
        *error = gantung.errorText();
        return std::nullopt;
    }
    StockMovement m;
    m.idTypeBarang = idTypeBarang;
    m.idSatuan = idSatuan;
    m.jenis = sign > 0 ? StockKind::Beli : StockKind::EditBeli;
    m.noNota = id;
    (sign > 0 ? m.tanggal : m.tanggalAsal) = tanggal;
    m.keterangan = withRegularLines ? QStringLiteral("Gantung Kurang") : supplierName;
    m.masuk = withRegularLines ? Decimal() : -qty * Decimal(sign);
    return StockLedger::write(db, m, error);
}

// The returned-goods effects that the program writes itself.
bool writeReturned(const QSqlDatabase &db, const QString &id, const PurchaseLine &l, bool withRegularLines,
                   const QString &supplierName, const QDate &tanggal, QString *error)
{
    const auto row = moveReturned(db, id, l.idTypeBarang, l.idSatuan, l.qty, 1, withRegularLines, supplierName,
                                  tanggal.startOfDay(), error);
    if (!row)
        return false;
    SqlStatement report(db, purchaseTables().dailyReport.insertStatement());
    report.bind({{QStringLiteral("NotaBeli"), id},
                 {QStringLiteral("KodeTypeBarang"), l.idTypeBarang},
                 {QStringLiteral("KodeSatuan"), l.idSatuan},
                 {QStringLiteral("SisaStok"), row->sisaStok.toDb()}});
    if (!report.exec()) {
        *error = report.errorText();
        return false;
    }
    return true;
}

// Sets each unit's purchase price after the note's regular lines are in:
// the price of its latest regular line by note date, then note number
// (GetHargaBeli). When no other note is dated after this one, nor on its
// date with a higher number (a new note of today), the note holds that
// latest line itself for every unit it has once, and those prices are set
// in one statement. GetHargaBeli, which reads every line the unit was ever
// bought on together with its note, runs only for a unit the note has
// twice and for every unit of a note dated back.
bool setPurchasePrices(const QSqlDatabase &db, const QString &id, const QDate &date, QString *error)
{
    SqlStatement later(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM HPembelian WHERE Tanggal > :Tanggal) "
                                          "OR EXISTS (SELECT 1 FROM HPembelian WHERE Tanggal = :Tanggal AND IDPembelian > :id)"));
    later.bind({{QStringLiteral("Tanggal"), date}, {QStringLiteral("id"), id}});
    if (!later.execFirst()) {
        *error = later.errorText();
        return false;
    }
    const bool newest = date.isValid() && later.query().value(0).toInt() == 0;
    const QString units = QStringLiteral("SELECT IDTypeBarang, IDSatuan, MIN(HargaStlhDiskon) AS Harga FROM DPembelian "
                                         "WHERE IDPembelian = :id AND FlagBonus = '0' GROUP BY IDTypeBarang, IDSatuan");
    if (newest && !execSql(db,
                           QStringLiteral("UPDATE DSatuan s JOIN (%1 HAVING COUNT(*) = 1) d "
                                          "ON d.IDTypeBarang = s.IDTypeBarang AND d.IDSatuan = s.IDSatuan "
                                          "SET s.HargaBeli = d.Harga")
                               .arg(units),
                           {{QStringLiteral("id"), id}}, error))
        return false;
    return execSql(db,
                   QStringLiteral("SELECT GetHargaBeli(IDTypeBarang, IDSatuan) FROM (%1%2) u")
                       .arg(units, newest ? QStringLiteral(" HAVING COUNT(*) > 1") : QString()),
                   {{QStringLiteral("id"), id}}, error);
}

} // namespace

bool undoReturned(const QSqlDatabase &db, const QString &idPembelian, const StoredLine &line, bool withRegularLines,
                  const QString &supplierName, QString *error)
{
    SqlStatement date(db, QStringLiteral("SELECT Tanggal FROM HPembelian WHERE IDPembelian = :id"));
    date.bind(QStringLiteral("id"), idPembelian);
    if (!date.exec()) {
        *error = date.errorText();
        return false;
    }
    const QDateTime tanggal = date.query().next() ? date.query().value(0).toDate().startOfDay() : QDateTime();
    return moveReturned(db, idPembelian, line.idTypeBarang, line.idSatuan, line.qty, -1, withRegularLines,
                        supplierName, tanggal, error)
        .has_value();
}

Result write(const QSqlDatabase &db, const PurchaseNote &note)
{
    return writeAs(db, note, QString());
}

Result writeAs(const QSqlDatabase &db, const PurchaseNote &note, const QString &idPembelian)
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
    // As on a sales note: a credit note never starts owing less than 0 (a
    // down payment above the grand total, or returned goods worth more than
    // the note buys).
    if (note.kredit && note.uangMuka > note.grandTotal)
        return failed(QStringLiteral("Uang muka melebihi grand total!!!"));

    QString id = idPembelian;
    if (id.isEmpty()) {
        SqlStatement number(db, QStringLiteral("SELECT BuatNotaBeli()"));
        if (!number.execFirst())
            return failed(number.errorText().isEmpty() ? QStringLiteral("BuatNotaBeli tidak memberi nomor")
                                                       : number.errorText());
        id = number.query().value(0).toString();
    }

    SqlStatement header(db, purchaseTables().header.insertStatement());
    bindNoteHeader(header, note);
    header.bind({{QStringLiteral("IDPembelian"), id},
                 {QStringLiteral("IDSupplier"), note.idSupplier},
                 {QStringLiteral("NoBuktiSupplier"), note.noBuktiSupplier}});
    if (!header.exec())
        return failed(header.errorText());

    // The regular lines in one statement (their triggers move the stock
    // row by row, in order), then each unit's purchase price once: it
    // reads all lines stored by then, so the result is the same as after
    // each line.
    RowsInsert lines(db, purchaseTables().lines.name, purchaseTables().lines.columns);
    for (const PurchaseLine &l : note.lines)
        lines.add(lineRow(id, l, false));
    if (!lines.exec())
        return failed(lines.errorText());
    QString error;
    if (!note.lines.isEmpty() && !setPurchasePrices(db, id, note.tanggal, &error))
        return failed(error);
    const bool withRegularLines = !note.lines.isEmpty();
    for (const PurchaseLine &l : note.returned) {
        RowsInsert line(db, purchaseTables().lines.name, purchaseTables().lines.columns);
        line.add(lineRow(id, l, true));
        if (!line.exec())
            return failed(line.errorText());
        if (!writeReturned(db, id, l, withRegularLines, supplierName, note.tanggal, &error))
            return failed(error);
    }
    Result r;
    r.ok = true;
    r.idPembelian = id;
    return r;
}

Result save(const QSqlDatabase &db, const PurchaseNote &note)
{
    return inOneTransaction<Result>(db, [&] { return write(db, note); }, [&](const Result &written) {
        return noteHeaderStored(db, QStringLiteral("HPembelian"), QStringLiteral("IDPembelian"), written.idPembelian,
                                note);
    });
}

} // namespace PurchaseStore
