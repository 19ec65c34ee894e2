/*
 * Turns a parsed sales transfer file into sales notes of this database. run reads and parses the
 * whole file, then importNotes gives ImportedNotes::importAll each note's identity and two
 * callbacks: one builds a fresh Lookups and prefetches the file's units, the other writes note i
 * through writeNote. writeNote checks the customer, prices the lines through Lookups via priced,
 * and stores the result through SalesStore::writeImported. Lookups caches customer and unit
 * answers for one try only, so its prefetch must run before any note of that try is written.
 */
#include "salesimport.h"

#include "importednotes.h"
#include "importedsalesnote.h"
#include "notemath.h"
#include "sqlstatement.h"
#include "transferfile.h"

#include <QHash>
#include <QPair>
#include <QSet>

namespace SalesImport {

namespace {

// One unit of one item as found for a code and unit pair: the item's key and the unit's sale and
// purchase prices.
struct UnitRow {
    int idTypeBarang = 0;
    Decimal harga;
    Decimal hargaBeli;
};

// What the import looks up, each once per file.
class Lookups
{
public:
    explicit Lookups(const QSqlDatabase &db) : m_db(db) {}

    // nullopt on a server error (in *error).
    std::optional<bool> customerExists(const QString &id, QString *error)
    {
        // Answers are cached whether the customer was found or not, so each customer code costs at
        // most one statement per Lookups.
        const auto known = m_customers.constFind(id);
        if (known != m_customers.constEnd())
            return *known;
        SqlStatement st(m_db, QStringLiteral("SELECT COUNT(*) FROM MasterCustomer WHERE IDCustomer = :IDCustomer"));
        st.bind(QStringLiteral("IDCustomer"), id);
        if (!st.execFirst()) {
            *error = st.errorText();
            return std::nullopt;
        }
        const bool exists = st.query().value(0).toInt() > 0;
        m_customers.insert(id, exists);
        return exists;
    }

    // Reads the unit rows of every code in the file in a few statements
    // (the lowest item key first for a shared code), so a file's lines need
    // no statement each. A pair not found here is looked up alone by
    // unit() with the server's comparison.
    bool prefetch(const QVector<SalesFileNote> &notes, QString *error)
    {
        // codes keeps first-seen order and seen drops repeats: codes A, B, A across two notes give
        // the list A, B.
        QStringList codes;
        QSet<QString> seen;
        for (const SalesFileNote &n : notes)
            for (const SalesFileLine &l : n.lines)
                if (!seen.contains(l.kodeBarang)) {
                    seen.insert(l.kodeBarang);
                    codes << l.kodeBarang;
                }
        // Codes go at most 1000 to a statement, so the placeholder list stays bounded: 2500 codes
        // make three statements of 1000, 1000 and 500 marks.
        for (qsizetype from = 0; from < codes.size(); from += 1000) {
            const QStringList chunk = codes.mid(from, 1000);
            QStringList marks;
            for (qsizetype i = 0; i < chunk.size(); ++i)
                marks << QStringLiteral(":k%1").arg(i);
            SqlStatement st(m_db, QStringLiteral(
                "SELECT m.KodeBarang, d.IDSatuan, m.IDTypeBarang, d.Harga, d.HargaBeli FROM MasterTypeBarang m "
                "JOIN DSatuan d ON d.IDTypeBarang = m.IDTypeBarang WHERE m.KodeBarang IN (%1) "
                "ORDER BY m.IDTypeBarang").arg(marks.join(QLatin1Char(','))));
            for (qsizetype i = 0; i < chunk.size(); ++i)
                st.bind(QStringLiteral("k%1").arg(i), chunk.at(i));
            if (!st.exec()) {
                *error = st.errorText();
                return false;
            }
            QSqlQuery &q = st.query();
            while (q.next()) {
                const QPair<QString, int> key{q.value(0).toString(), q.value(1).toInt()};
                // Rows arrive ordered by IDTypeBarang, so keeping only the first row for a (code,
                // unit) pair leaves the lowest item key when several items share a code.
                if (!m_units.contains(key))
                    m_units.insert(key, UnitRow{q.value(2).toInt(), Decimal::fromDb(q.value(3)), Decimal::fromDb(q.value(4))});
            }
        }
        return true;
    }

    // The unit row of the item with that code; its absence as a message.
    bool unit(const SalesFileLine &l, UnitRow *row, QString *error)
    {
        const QPair<QString, int> key{l.kodeBarang, l.idSatuan};
        auto known = m_units.constFind(key);
        // Pairs prefetch did not find are queried one by one, and a miss is cached as nullopt, so
        // a repeated unknown pair reaches the item query only once.
        if (known == m_units.constEnd()) {
            SqlStatement st(m_db, QStringLiteral(
                "SELECT m.IDTypeBarang, d.Harga, d.HargaBeli FROM MasterTypeBarang m "
                "JOIN DSatuan d ON d.IDTypeBarang = m.IDTypeBarang "
                "WHERE m.KodeBarang = :KodeBarang AND d.IDSatuan = :IDSatuan ORDER BY m.IDTypeBarang LIMIT 1"));
            st.bind({{QStringLiteral("KodeBarang"), l.kodeBarang}, {QStringLiteral("IDSatuan"), l.idSatuan}});
            if (!st.exec()) {
                *error = st.errorText();
                return false;
            }
            std::optional<UnitRow> found;
            if (st.query().next())
                found = UnitRow{st.query().value(0).toInt(), Decimal::fromDb(st.query().value(1)),
                                Decimal::fromDb(st.query().value(2))};
            known = m_units.insert(key, found);
        }
        if (*known) {
            *row = **known;
            return true;
        }
        SqlStatement name(m_db, QStringLiteral("SELECT Satuan FROM MasterSatuan WHERE IDSatuan = :IDSatuan"));
        name.bind(QStringLiteral("IDSatuan"), l.idSatuan);
        if (!name.exec()) {
            *error = name.errorText();
            return false;
        }
        *error = QStringLiteral("Kode Barang ") + l.kodeBarang + QStringLiteral(" Tidak terdapat atau satuan id: ")
            + QString::number(l.idSatuan);
        if (name.query().next())
            *error += QLatin1Char(' ') + name.query().value(0).toString();
        *error += QStringLiteral(" (baris %1)").arg(l.codeLine);
        return false;
    }

private:
    QSqlDatabase m_db;
    QHash<QString, bool> m_customers;
    QHash<QPair<QString, int>, std::optional<UnitRow>> m_units;
};

// The note's id, date in the file's date format, customer and store proof number; together with
// the sender this is what tells a note imported before.
QStringList identity(const SalesFileNote &n)
{
    return {n.idPenjualan, n.tanggal.toString(SalesFile::dateFormat()), n.idCustomer, n.noBuktiToko};
}

// The note as the sales store writes it: its items found and priced here.
// False with the message in *error.
bool priced(const SalesFileNote &n, Lookups &lookups, ImportedSalesNote *note, QString *error)
{
    *note = {.idUser = n.idUser,
             .idCustomer = n.idCustomer,
             .tanggal = n.tanggal,
             .jenisNota = n.jenisNota,
             .noBuktiToko = n.noBuktiToko,
             .bayarKredit = n.bayarKredit,
             .uangMuka = n.uangMuka,
             .sisa = n.sisa,
             .batasTanggal = n.batasTanggal,
             .total = n.total,
             .diskonPersen = n.diskonPersen,
             .diskonRp = n.diskonRp,
             .totalPajak = n.totalPajak,
             .pajakPersen = n.pajakPersen,
             .grandTotal = {},
             .flag = n.flag,
             .lines = {}};
    note->lines.reserve(n.lines.size());
    // Only flag "1" makes a tax note; any other flag value treats bonus lines as goods taken back.
    const bool taxNote = n.flag == QLatin1String("1");
    for (const SalesFileLine &l : n.lines) {
        UnitRow unit;
        if (!lookups.unit(l, &unit, error))
            return false;
        const bool flagged = l.flagBonus == QLatin1String("1");
        ImportedSalesLine line;
        line.idTypeBarang = unit.idTypeBarang;
        line.idSatuan = l.idSatuan;
        line.tax = l.tax;
        line.qty = l.qty;
        line.flagBonus = l.flagBonus;
        line.hargaBeli = unit.hargaBeli;
        if (taxNote && flagged) {
            // Free goods given with a tax note: no amounts, as the tax
            // note window stores them.
            note->lines.append(line);
            continue;
        }
        // Sold, or taken back (subtracted), at this database's price.
        line.hargaSat = unit.harga;
        line.diskonPersen = l.diskonPersen;
        line.diskonRp = l.diskonRp;
        line.hargaStlhDiskon = unit.harga;
        // The subtotal uses this database's price, not the file's, rounded by NoteMath::money.
        line.subtotal = NoteMath::money(l.qty * unit.harga);
        line.subtotalSblmPajak = l.subTotalSblmPajak;
        // grandTotal starts empty and only priced lines reach it: lines of 3 x 10,000 and a
        // flagged 1 x 10,000 on a regular note give 30,000 - 10,000 = 20,000.
        note->grandTotal = flagged ? note->grandTotal - line.subtotal : note->grandTotal + line.subtotal;
        note->lines.append(line);
    }
    return true;
}

// Writes one note: its number, or nullopt with the message in *error.
std::optional<QString> writeNote(const QSqlDatabase &db, const SalesFileNote &n, Lookups &lookups, QString *error)
{
    // nullopt here means a server error, whose text customerExists already put in *error.
    const std::optional<bool> customer = lookups.customerExists(n.idCustomer, error);
    if (!customer)
        return std::nullopt;
    if (!*customer) {
        *error = QStringLiteral(" Pelanggan dengan kode ") + n.idCustomer + QStringLiteral(" Tidak terdapat")
            + QStringLiteral(" (baris %1)").arg(n.customerLine);
        return std::nullopt;
    }
    ImportedSalesNote note;
    // The first unknown unit stops the note before anything of it is written.
    if (!priced(n, lookups, &note, error))
        return std::nullopt;
    const SalesStore::Result written = SalesStore::writeImported(db, note);
    if (!written.ok) {
        *error = written.error;
        return std::nullopt;
    }
    return written.idPenjualan;
}

} // namespace

TransferOutcome importNotes(const QSqlDatabase &db, const QVector<SalesFileNote> &notes, const QString &sender)
{
    // incoming keeps the order of notes, so the index importAll passes back to the write callback
    // picks the matching note with notes.at(i).
    QVector<ImportedNotes::Incoming> incoming;
    incoming.reserve(notes.size());
    for (const SalesFileNote &n : notes)
        incoming.append({identity(n), n.noBuktiToko});
    // Looked up afresh on each try of the transaction.
    std::optional<Lookups> lookups;
    // The write callback dereferences lookups, so it relies on the prepare callback having
    // emplaced and prefetched it first.
    return ImportedNotes::importAll(
        db, ImportedNotes::Kind::Sales, sender, incoming,
        [&](QString *error) { return lookups.emplace(db).prefetch(notes, error); },
        [&](qsizetype i, QString *error) { return writeNote(db, notes.at(i), *lookups, error); });
}

// A file that cannot be read or parsed is refused before any database work; the sender comes from
// the file name around "-etj-".
TransferOutcome run(const QSqlDatabase &db, const QString &path)
{
    QString error;
    const std::optional<QStringList> lines = TransferFile::readLines(path, &error);
    if (!lines)
        return TransferOutcome::refused(error);
    const std::optional<QVector<SalesFileNote>> notes = SalesFile::read(*lines, &error);
    if (!notes)
        return TransferOutcome::refused(error);
    return importNotes(db, *notes, TransferFile::senderOf(path, QStringLiteral("-etj-")));
}

} // namespace SalesImport
