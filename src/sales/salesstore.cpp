/*
 * Writes a sales note and its tax invoice, and reads the invoice back. save() wraps
 * writeWithInvoice() in one transaction. write() checks a credit note, takes a number from
 * BuatNotaJual() when none is given, inserts the header, reads purchase costs, then inserts every
 * line in one statement. For a tax note, the invoice row is then replaced. The header's columns
 * and the lines' column order come from salesTables(), which addLine() must follow.
 */
#include "salesstore.h"

#include "noteheaderbinding.h"
#include "salestables.h"
#include "sqlstatement.h"

#include <QHash>
#include <QPair>

namespace SalesStore {

namespace {

// The header by column list (salesTables()) into `table`: a tax note
// leaves the shipping columns to their defaults.
TradeTable headerInto(const QString &table, bool shipping)
{
    static const QStringList kShipping = {QStringLiteral("kaliexpedisi"), QStringLiteral("hargaexpedisiper"),
                                          QStringLiteral("idrutepengiriman"), QStringLiteral("keteranganexpedisi"),
                                          QStringLiteral("totalexpedisi")};
    TradeTable header{table, salesTables().header.columns};
    if (!shipping)
        header.columns.removeIf([](const QString &column) { return kShipping.contains(column); });
    return header;
}

Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

// Each row stores the unit's purchase price as read before the insert; returned gives FlagBonus
// "1" for taken-back lines and a tax note's free goods.
void addLine(RowsInsert &rows, const QString &id, const SalesLine &l, bool returned, const UnitCosts &cost)
{
    // In the order of salesTables().lines.columns.
    rows.add({id, l.idTypeBarang, l.idSatuan, l.hargaSat.toDb(), l.tax.toDb(), l.qty.toDb(), l.diskonPersen.toDb(),
              l.diskonRp.toDb(), l.hargaStlhDiskon.toDb(), l.subtotal.toDb(), l.subtotalSblmPajak.toDb(),
              returned ? QStringLiteral("1") : QStringLiteral("0"),
              cost.value({l.idTypeBarang, l.idSatuan}).toDb()});
}

} // namespace

// Read before the lines are written: their trigger changes DSatuan, which
// the insert itself may then not read.
bool readCosts(const QSqlDatabase &db, const SalesNote &note, UnitCosts *found, QString *error)
{
    QStringList pairs;
    QVariantList values;
    for (const QVector<SalesLine> *list : {&note.lines, &note.returned})
        for (const SalesLine &l : *list) {
            // With three lines, the list reads "(:i0, :u0), (:i1, :u1), (:i2, :u2)".
            pairs << QStringLiteral("(:i%1, :u%1)").arg(pairs.size());
            values << l.idTypeBarang << l.idSatuan;
        }
    // A note with no lines needs no query, and *found stays as given.
    if (pairs.isEmpty())
        return true;
    SqlStatement st(db, QStringLiteral("SELECT IDTypeBarang, IDSatuan, IFNULL(HargaBeli, 0) FROM DSatuan "
                                       "WHERE (IDTypeBarang, IDSatuan) IN (%1)").arg(pairs.join(QStringLiteral(", "))));
    for (int i = 0; i < pairs.size(); ++i) {
        // values holds the item, then the unit, for each line, so pair i takes entries 2i and
        // 2i+1.
        st.bind(QStringLiteral("i%1").arg(i), values.at(2 * i));
        st.bind(QStringLiteral("u%1").arg(i), values.at(2 * i + 1));
    }
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    // A pair listed twice still yields one row; a pair with no DSatuan row is absent from *found.
    while (st.query().next())
        found->insert({st.query().value(0).toInt(), st.query().value(1).toInt()}, Decimal::fromDb(st.query().value(2)));
    return true;
}

bool insertHeader(const QSqlDatabase &db, const SalesNote &note, const QString &id, QString *error,
                  const QString &table)
{
    SqlStatement header(db, headerInto(table, !note.taxNote).insertStatement());
    bindNoteHeader(header, note);
    // keteranganexpedisi is stored upper-case; flag is "1" for a tax note and "0" otherwise.
    header.bind({{QStringLiteral("IDPenjualan"), id},
                 {QStringLiteral("IDCustomer"), note.idCustomer},
                 {QStringLiteral("JenisNota"), note.jenisNota},
                 {QStringLiteral("flag"), note.flag()},
                 {QStringLiteral("kaliexpedisi"), note.kaliExpedisi.toDb()},
                 {QStringLiteral("hargaexpedisiper"), note.hargaExpedisiPer.toDb()},
                 {QStringLiteral("idrutepengiriman"), note.idRutePengiriman},
                 {QStringLiteral("keteranganexpedisi"), note.keteranganExpedisi.toUpper()},
                 {QStringLiteral("totalexpedisi"), note.totalExpedisi.toDb()}});
    if (!header.exec()) {
        *error = header.errorText();
        return false;
    }
    return true;
}

bool insertLines(const QSqlDatabase &db, const SalesNote &note, const QString &id, const UnitCosts &cost,
                 QString *error, const QString &table)
{
    // Every line in one statement, sold lines first, each in the order
    // entered; the triggers move the stock row by row.
    RowsInsert lines(db, table, salesTables().lines.columns);
    for (const SalesLine &l : note.lines)
        addLine(lines, id, l, false, cost);
    for (const SalesLine &l : note.returned)
        addLine(lines, id, l, true, cost);
    if (!lines.exec()) {
        *error = lines.errorText();
        return false;
    }
    return true;
}

// These checks run before a number is taken, so a refused credit note uses no number from
// BuatNotaJual().
Result write(const QSqlDatabase &db, const SalesNote &note, const QString &idPenjualan)
{
    if (note.kredit) {
        SqlStatement customer(db, QStringLiteral("SELECT flag FROM MasterCustomer WHERE IDCustomer = :IDCustomer"));
        customer.bind(QStringLiteral("IDCustomer"), note.idCustomer);
        if (!customer.exec())
            return failed(customer.errorText());
        // Credit needs a named customer: a missing customer, or any flag other than "0", is
        // refused.
        if (!customer.query().next() || customer.query().value(0).toString() != QLatin1String("0"))
            return failed(kNamelessCredit);
        // Example: a grand total of 100000 with a down payment of 100000 passes, while 100001 is
        // refused.
        if (note.uangMuka > note.grandTotal)
            return failed(kDownPaymentTooHigh);
    }

    QString id = idPenjualan;
    // An empty id means a new note, and the server function BuatNotaJual() issues the number. A
    // failure that carries no error text still gets a message.
    if (id.isEmpty()) {
        SqlStatement number(db, QStringLiteral("SELECT BuatNotaJual()"));
        if (!number.execFirst())
            return failed(number.errorText().isEmpty() ? QStringLiteral("BuatNotaJual tidak memberi nomor")
                                                       : number.errorText());
        id = number.query().value(0).toString();
    }

    QString error;
    UnitCosts cost;
    // Stops at the first failing step, leaving its text in error. Costs are read after the header
    // and before the lines, as readCosts() requires.
    if (!insertHeader(db, note, id, &error) || !readCosts(db, note, &cost, &error)
        || !insertLines(db, note, id, cost, &error))
        return failed(error);
    Result r;
    r.ok = true;
    r.idPenjualan = id;
    return r;
}

bool writeInvoice(const QSqlDatabase &db, const QString &idPenjualan, const std::optional<Invoice> &invoice,
                  QString *error)
{
    const TradeTable &invoices = salesTables().taxInvoices;
    // The note's invoice row is deleted first, so saving replaces it; without an invoice, the row
    // is only removed.
    if (!execSql(db, QStringLiteral("DELETE FROM %1 WHERE IDPenjualan=:IDPenjualan").arg(invoices.name),
                 {{QStringLiteral("IDPenjualan"), idPenjualan}}, error))
        return false;
    if (!invoice)
        return true;
    return execSql(db, invoices.insertStatement(),
                   {{QStringLiteral("IDPenjualan"), idPenjualan},
                    {QStringLiteral("Tanggal"), invoice->tanggal},
                    {QStringLiteral("NomorSeri"), invoice->nomorSeri},
                    {QStringLiteral("NPPKP"), invoice->nppkp},
                    {QStringLiteral("Jenis"), invoice->jenis}},
                   error);
}

Result writeWithInvoice(const QSqlDatabase &db, const SalesNote &note, const std::optional<Invoice> &invoice,
                        const QString &idPenjualan)
{
    const Result written = write(db, note, idPenjualan);
    QString error;
    // Only a tax note touches the invoice table, and only after the note itself was written.
    if (written.ok && note.taxNote && !writeInvoice(db, written.idPenjualan, invoice, &error))
        return failed(error);
    return written;
}

Result save(const QSqlDatabase &db, const SalesNote &note, const std::optional<Invoice> &invoice)
{
    // The second callable receives the written Result and passes its id to noteHeaderStored() with
    // the HPenjualan table.
    return inOneTransaction<Result>(db, [&] { return writeWithInvoice(db, note, invoice); },
                                    [&](const Result &written) {
                                        return noteHeaderStored(db, QStringLiteral("HPenjualan"),
                                                                QStringLiteral("IDPenjualan"), written.idPenjualan, note);
                                    });
}

std::optional<Invoice> loadInvoice(const QSqlDatabase &db, const QString &idPenjualan, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT Tanggal, NomorSeri, NPPKP, Jenis FROM FakturPajak WHERE IDPenjualan=:IDPenjualan"));
    st.bind(QStringLiteral("IDPenjualan"), idPenjualan);
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // No invoice row gives nullopt with *error untouched. error must not be null, since a failed
    // exec writes through it.
    if (!st.query().next())
        return std::nullopt;
    return Invoice{st.query().value(0).toDate(), st.query().value(1).toString(), st.query().value(2).toString(),
                   st.query().value(3).toString()};
}

} // namespace SalesStore
