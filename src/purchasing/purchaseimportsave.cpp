/*
 * Saves an imported purchase note. First it inserts a cash header through insertNewHeader, which
 * yields the new note number. It then inserts all lines as regular lines in one multi-row insert.
 * Last, one SELECT calls GetHargaBeli for each line to set the units' purchase prices.
 */
#include "importedpurchasenote.h"

#include "newnoteheader.h"
#include "purchasetables.h"
#include "sqlstatement.h"

namespace PurchaseStore {

namespace {

// The final "0" is FlagBonus, so every imported line is stored as a regular line, never as
// returned goods.
QVariantList lineRow(const QString &id, const PurchaseLine &l)
{
    // In the order of purchaseTables().lines.columns.
    return {id, l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(), l.diskonPersen.toDb(),
            l.diskonRp.toDb(), l.hargaStlhDiskon.toDb(), l.subtotal.toDb(), QStringLiteral("0")};
}

} // namespace

Result writeImported(const QSqlDatabase &db, const ImportedPurchaseNote &n)
{
    const TradeTables &t = purchaseTables();
    QString error;
    // The header is stored as cash with zero down payment, Sisa, Total and tax. GrandTotal, the
    // discounts and the due date come from the import.
    const std::optional<QString> number = insertNewHeader(
        db, t,
        {{QStringLiteral("IDUser"), n.idUser},
         {QStringLiteral("IDSupplier"), n.idSupplier},
         {QStringLiteral("Tanggal"), n.tanggal},
         {QStringLiteral("NoBuktiToko"), n.noBuktiToko},
         {QStringLiteral("NoBuktiSupplier"), n.noBuktiSupplier},
         {QStringLiteral("BayarKredit"), QStringLiteral("0")},
         {QStringLiteral("UangMuka"), 0},
         {QStringLiteral("Sisa"), 0},
         {QStringLiteral("BatasTanggal"), n.batasTanggal},
         {QStringLiteral("Keterangan"), QString()},
         {QStringLiteral("Total"), 0},
         {QStringLiteral("DiskonPersen"), n.diskonPersen.toDb()},
         {QStringLiteral("DiskonRp"), n.diskonRp.toDb()},
         {QStringLiteral("TOTALPAJAK"), 0},
         {QStringLiteral("PajakPersen"), 0},
         {QStringLiteral("GrandTotal"), n.grandTotal.toDb()}},
        &error);
    // Returns before any line is written; only insertNewHeader's own work has happened by then.
    if (!number)
        return {.error = error};
    const QString id = *number;

    RowsInsert lines(db, t.lines.name, t.lines.columns);
    QStringList prices;
    for (const PurchaseLine &l : n.lines) {
        lines.add(lineRow(id, l));
        // Placeholders are numbered by position: the third line adds GetHargaBeli(:i2, :u2), bound
        // below from n.lines.at(2).
        prices << QStringLiteral("GetHargaBeli(:i%1, :u%1)").arg(prices.size());
    }
    if (!lines.exec())
        return {.error = lines.errorText()};
    // A note without lines skips the call, since "SELECT " with nothing after it is not valid SQL.
    if (!prices.isEmpty()) {
        // After all lines, as save() sets them: each call reads every line
        // stored by then.
        SqlStatement set(db, QStringLiteral("SELECT ") + prices.join(QStringLiteral(", ")));
        for (qsizetype i = 0; i < n.lines.size(); ++i) {
            set.bind(QStringLiteral("i%1").arg(i), n.lines.at(i).idTypeBarang);
            set.bind(QStringLiteral("u%1").arg(i), n.lines.at(i).idSatuan);
        }
        if (!set.exec())
            return {.error = set.errorText()};
    }
    return {.ok = true, .idPembelian = id};
}

} // namespace PurchaseStore
