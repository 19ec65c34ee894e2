/*
 * Writes an imported sales note in three statements on the caller's connection. First the header
 * is written under a new number, then all the lines go in as one multi-row insert, and for a
 * credit note the open amount is updated last. Each step returns the server's text as soon as it
 * fails, so that the caller can roll back.
 */
#include "importedsalesnote.h"

#include "newnoteheader.h"
#include "salestables.h"
#include "sqlstatement.h"

namespace SalesStore {

namespace {

// The note's id goes first, and FlagBonus and the purchase price go last, matching the column list
// that RowsInsert is given.
QVariantList lineRow(const QString &id, const ImportedSalesLine &l)
{
    // In the order of salesTables().lines.columns.
    return {id, l.idTypeBarang, l.idSatuan, l.hargaSat.toDb(), l.tax.toDb(), l.qty.toDb(), l.diskonPersen.toDb(),
            l.diskonRp.toDb(), l.hargaStlhDiskon.toDb(), l.subtotal.toDb(), l.subtotalSblmPajak.toDb(), l.flagBonus,
            l.hargaBeli.toDb()};
}

} // namespace

Result writeImported(const QSqlDatabase &db, const ImportedSalesNote &n)
{
    const TradeTables &t = salesTables();
    QString error;
    // The date is stored at the start of its day, and an invalid BatasTanggal is stored as NULL.
    // All shipping fields are written as zero or empty.
    const std::optional<QString> number = insertNewHeader(
        db, t,
        {{QStringLiteral("IDUser"), n.idUser},
         {QStringLiteral("IDCustomer"), n.idCustomer},
         {QStringLiteral("Tanggal"), n.tanggal.startOfDay()},
         {QStringLiteral("JenisNota"), n.jenisNota},
         {QStringLiteral("NoBuktiToko"), n.noBuktiToko},
         {QStringLiteral("BayarKredit"), n.bayarKredit},
         {QStringLiteral("UangMuka"), n.uangMuka.toDb()},
         {QStringLiteral("Sisa"), n.sisa.toDb()},
         {QStringLiteral("BatasTanggal"), n.batasTanggal.isValid() ? QVariant(n.batasTanggal) : QVariant()},
         {QStringLiteral("Keterangan"), QString()},
         {QStringLiteral("Total"), n.total.toDb()},
         {QStringLiteral("DiskonPersen"), n.diskonPersen.toDb()},
         {QStringLiteral("DiskonRp"), n.diskonRp.toDb()},
         {QStringLiteral("TotalPajak"), n.totalPajak.toDb()},
         {QStringLiteral("PajakPersen"), n.pajakPersen.toDb()},
         {QStringLiteral("GrandTotal"), n.grandTotal.toDb()},
         {QStringLiteral("flag"), n.flag},
         {QStringLiteral("kaliexpedisi"), 0},
         {QStringLiteral("hargaexpedisiper"), 0},
         {QStringLiteral("idrutepengiriman"), 0},
         {QStringLiteral("keteranganexpedisi"), QString()},
         {QStringLiteral("totalexpedisi"), 0}},
        &error);
    // When there is no number, there is no header to attach lines to.
    if (!number)
        return {.error = error};
    const QString id = *number;

    // All the lines go in with a single statement. An empty note adds no rows.
    RowsInsert lines(db, t.lines.name, t.lines.columns);
    for (const ImportedSalesLine &l : n.lines)
        lines.add(lineRow(id, l));
    if (!lines.exec())
        return {.error = lines.errorText()};

    // The server set GrandTotal - UangMuka on insert.
    if (n.bayarKredit == QLatin1String("1")) {
        // The sender's open amount replaces the server's value, with a floor at zero. For example,
        // -5000 is stored as 0, and 120000 is stored as 120000.
        SqlStatement open(db, QStringLiteral("UPDATE %1 SET Sisa = :Sisa WHERE %2 = :id").arg(t.header.name, t.key));
        open.bind({{QStringLiteral("Sisa"), (n.sisa < Decimal() ? Decimal() : n.sisa).toDb()},
                   {QStringLiteral("id"), id}});
        if (!open.exec())
            return {.error = open.errorText()};
    }
    // The result carries the new number that was given to the note here.
    return {.ok = true, .idPenjualan = id};
}

} // namespace SalesStore
