/*
 * Reads a saved sales note back into a SalesNote, and rewrites or deletes it under its existing
 * id. load() fills the header fields from HPenjualan, then reads the sold lines and the FlagBonus
 * lines separately. correct() hands the writing to NoteCorrection::rewrite, and remove() calls
 * HapusNotaJual inside one transaction.
 */
#include "salescorrection.h"

#include "notecorrection.h"
#include "salesnoteside.h"
#include "sqlstatement.h"

namespace SalesCorrection {

namespace {

// The FlagBonus lines are always sorted by item name. The sold lines are sorted by name only when
// ByName is requested. The line key comes last, so two lines of one item keep the order in which
// they were entered.
bool readLines(const QSqlDatabase &db, const QString &id, NoteCorrection::Lines which, SoldOrder order,
               QVector<SalesLine> *lines, QString *error)
{
    const bool byName = which == NoteCorrection::Lines::FlagBonus || order == SoldOrder::ByName;
    const auto stored = NoteCorrection::readLines(db, salesNoteSide(), id, which,
                                                  byName ? QStringLiteral("b.TypeBarang, d.IDDPenjualan")
                                                         : QStringLiteral("d.IDDPenjualan"),
                                                  error);
    // On a failed read, *error holds the server's text and nothing is appended to the lines.
    if (!stored)
        return false;
    for (const NoteCorrection::StoredLine &l : *stored) {
        SalesLine line(l.value);
        // Each line is recomputed from its stored values before it is added to the note.
        line.recompute();
        lines->append(line);
    }
    return true;
}

} // namespace

std::optional<SalesNote> load(const QSqlDatabase &db, const QString &idPenjualan, SoldOrder order, QString *error)
{
    // The error is cleared first, so that a missing row (below) returns nullopt with an empty
    // error. This lets the caller tell a missing note apart from a server failure.
    error->clear();
    SqlStatement h(db, QStringLiteral("SELECT * FROM HPenjualan WHERE IDPenjualan=:IDPenjualan"));
    h.bind(QStringLiteral("IDPenjualan"), idPenjualan);
    if (!h.exec()) {
        *error = h.errorText();
        return std::nullopt;
    }
    if (!h.query().next())
        return std::nullopt;
    SalesNote n;
    auto dec = [&h](const char *column) { return Decimal::fromDb(h.value(QLatin1String(column))); };
    n.taxNote = h.value(QStringLiteral("flag")).toString() == QLatin1String("1");
    n.idUser = h.value(QStringLiteral("IDUser")).toString();
    n.idCustomer = h.value(QStringLiteral("IDCustomer")).toString();
    n.tanggal = h.value(QStringLiteral("Tanggal")).toDateTime();
    n.jenisNota = h.value(QStringLiteral("JenisNota")).toInt();
    n.noBuktiToko = h.value(QStringLiteral("NoBuktiToko")).toString();
    // Any BayarKredit other than "0" reads as credit, and that includes an empty or NULL value.
    n.kredit = h.value(QStringLiteral("BayarKredit")).toString() != QLatin1String("0");
    n.uangMuka = dec("UangMuka");
    // A NULL BatasTanggal gives an invalid QDate.
    n.batasTanggal = h.value(QStringLiteral("BatasTanggal")).toDate();
    n.keterangan = h.value(QStringLiteral("Keterangan")).toString();
    n.diskonPersen = dec("DiskonPersen");
    n.diskonRp = dec("DiskonRp");
    n.totalPajak = dec("TotalPajak");
    n.pajakPersen = dec("PajakPersen");
    n.kaliExpedisi = dec("kaliexpedisi");
    n.hargaExpedisiPer = dec("hargaexpedisiper");
    n.idRutePengiriman = h.value(QStringLiteral("idrutepengiriman")).toInt();
    n.keteranganExpedisi = h.value(QStringLiteral("keteranganexpedisi")).toString();
    n.total = dec("Total");
    n.totalExpedisi = dec("totalexpedisi");
    n.grandTotal = dec("GrandTotal");
    // The sold lines go into lines and the FlagBonus lines go into returned. If either read fails,
    // the whole note is dropped.
    if (!readLines(db, idPenjualan, NoteCorrection::Lines::Regular, order, &n.lines, error)
        || !readLines(db, idPenjualan, NoteCorrection::Lines::FlagBonus, order, &n.returned, error))
        return std::nullopt;
    return n;
}

SalesStore::Result correct(const QSqlDatabase &db, const QString &idPenjualan, const SalesNote &note,
                           const std::optional<SalesStore::Invoice> &invoice)
{
    // Nothing of the stored note is the program's own to take back: the
    // header's trigger reverses every line.
    return NoteCorrection::rewrite<SalesStore::Result>(db, salesNoteSide(), idPenjualan, {}, [&] {
        // This writer runs inside the rewrite's transaction, after the stored header has been
        // deleted, and reuses the same id.
        return SalesStore::writeWithInvoice(db, note, invoice, idPenjualan);
    });
}

SalesStore::Result remove(const QSqlDatabase &db, const QString &idPenjualan)
{
    // If the procedure refuses, r.ok stays false and r.error holds the server's reason.
    return inOneTransaction<SalesStore::Result>(db, [&] {
        SalesStore::Result r;
        if (!execSql(db, QStringLiteral("CALL HapusNotaJual(:IDPenjualan)"),
                     {{QStringLiteral("IDPenjualan"), idPenjualan}}, &r.error))
            return r;
        r.ok = true;
        r.idPenjualan = idPenjualan;
        return r;
    });
}

QString noteGone(const QString &idPenjualan)
{
    return salesNoteSide().gone(idPenjualan);
}

} // namespace SalesCorrection
