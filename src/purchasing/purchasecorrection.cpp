/*
 * Loads, rewrites and deletes a saved purchase note. lockStored reads the header with FOR UPDATE,
 * the supplier's name and the stored lines split by FlagBonus, so correct and remove act on the
 * note as it stands inside their transaction. takeBackReturned then reverses each stored
 * returned-goods line through PurchaseStore::undoReturned before the header is deleted. load and
 * loadLines read the note through NoteCorrection for the windows, without a lock.
 */
#include "purchasecorrection.h"

#include "notecorrection.h"
#include "purchasenoteside.h"
#include "sqlstatement.h"

#include <QSet>

namespace PurchaseCorrection {

namespace {

using PurchaseStore::Result;
using PurchaseStore::StoredLine;

// Wraps an error text in a Result, the form every failure path inside remove's transaction
// returns.
Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

// The note as stored, its header locked until the transaction ends.
struct StoredNote {
    // Stays empty when no MasterSupplier row matches the header's IDSupplier; that case is not an
    // error.
    QString supplierName;
    QVector<StoredLine> regular;
    QVector<StoredLine> returned;
};

// FOR UPDATE holds the header row until the caller's transaction ends, so nothing else changes it
// between this read and the rewrite or delete. A missing header gives the side's gone text for the
// id.
std::optional<StoredNote> lockStored(const QSqlDatabase &db, const QString &id, QString *error)
{
    SqlStatement header(db, QStringLiteral("SELECT IDSupplier FROM HPembelian WHERE IDPembelian = :id FOR UPDATE"));
    header.bind(QStringLiteral("id"), id);
    if (!header.exec()) {
        *error = header.errorText();
        return std::nullopt;
    }
    if (!header.query().next()) {
        *error = purchaseNoteSide().gone(id);
        return std::nullopt;
    }
    StoredNote note;
    SqlStatement supplier(db, QStringLiteral("SELECT NamaLengkap FROM MasterSupplier WHERE IDSupplier = :s"));
    supplier.bind(QStringLiteral("s"), header.value(QStringLiteral("IDSupplier")));
    if (!supplier.exec()) {
        *error = supplier.errorText();
        return std::nullopt;
    }
    if (supplier.query().next())
        note.supplierName = supplier.query().value(0).toString();
    SqlStatement lines(db, QStringLiteral(
        "SELECT IDTypeBarang, IDSatuan, Qty, FlagBonus FROM DPembelian WHERE IDPembelian = :id"));
    lines.bind(QStringLiteral("id"), id);
    if (!lines.exec()) {
        *error = lines.errorText();
        return std::nullopt;
    }
    while (lines.query().next()) {
        const QSqlQuery &q = lines.query();
        // FlagBonus text "0" marks a regular line; every other value, not only "1", is filed as
        // returned goods.
        const StoredLine l{q.value(0).toInt(), q.value(1).toInt(), Decimal::fromDb(q.value(2))};
        (q.value(3).toString() == QLatin1String("0") ? note.regular : note.returned) << l;
    }
    return note;
}

// Takes back the stored returned-goods effects: the one thing of a
// purchase note the program wrote itself rather than its triggers.
bool takeBackReturned(const QSqlDatabase &db, const QString &id, const StoredNote &stored, QString *error)
{
    for (const StoredLine &l : stored.returned) {
        // Each returned line is undone with whether the note has any regular line and the
        // supplier's name. The first failure returns false with *error set, and lines before it
        // stay undone within the same transaction.
        if (!PurchaseStore::undoReturned(db, id, l, !stored.regular.isEmpty(), stored.supplierName, error))
            return false;
    }
    return true;
}

} // namespace

std::optional<PurchaseNote> load(const QSqlDatabase &db, const QString &id, QString *error)
{
    // Reads without FOR UPDATE: this is the window's view, and correct() locks again before
    // writing.
    SqlStatement header(db, QStringLiteral("SELECT * FROM HPembelian WHERE IDPembelian = :id"));
    header.bind(QStringLiteral("id"), id);
    if (!header.exec()) {
        *error = header.errorText();
        return std::nullopt;
    }
    if (!header.query().next()) {
        *error = purchaseNoteSide().gone(id);
        return std::nullopt;
    }
    auto value = [&](const char *column) { return header.value(QString::fromLatin1(column)); };
    PurchaseNote n;
    n.idUser = value("IDUser").toString();
    n.idSupplier = value("IDSupplier").toString();
    n.tanggal = value("Tanggal").toDate();
    n.noBuktiToko = value("NoBuktiToko").toString();
    n.noBuktiSupplier = value("NoBuktiSupplier").toString();
    // Any stored BayarKredit other than "0" counts as credit.
    n.kredit = value("BayarKredit").toString() != QLatin1String("0");
    n.uangMuka = Decimal::fromDb(value("UangMuka"));
    n.batasTanggal = value("BatasTanggal").toDate();
    n.keterangan = value("Keterangan").toString();
    n.diskonPersen = Decimal::fromDb(value("DiskonPersen"));
    n.diskonRp = Decimal::fromDb(value("DiskonRp"));
    n.pajakPersen = Decimal::fromDb(value("PajakPersen"));
    n.totalPajak = Decimal::fromDb(value("TOTALPAJAK"));

    // On failure loadLines has already filled *error.
    const auto lines = loadLines(db, id, error);
    if (!lines)
        return std::nullopt;
    for (const StoredNoteLine &l : *lines)
        (l.returned ? n.returned : n.lines) << l.line;
    // Replaces the TOTALPAJAK just read and fills total and grandTotal from the lines, discount
    // and tax percent, not from the header's stored figures.
    n.recompute();
    return n;
}

std::optional<QVector<StoredNoteLine>> loadLines(const QSqlDatabase &db, const QString &id, QString *error)
{
    // Reads regular and returned lines alike. The stored derived values are discarded: each line
    // is rebuilt from its entered value and recompute() sets hargaStlhDiskon and subtotal.
    const auto stored = NoteCorrection::readLines(db, purchaseNoteSide(), id, NoteCorrection::Lines::All,
                                                  QStringLiteral("b.TypeBarang"), error);
    if (!stored)
        return std::nullopt;
    QVector<StoredNoteLine> result;
    for (const NoteCorrection::StoredLine &l : *stored) {
        StoredNoteLine line;
        line.line = PurchaseLine(l.value);
        line.line.recompute();
        line.returned = l.flagBonus;
        result << line;
    }
    return result;
}

PurchaseStore::Result correct(const QSqlDatabase &db, const QString &id, const PurchaseNote &note)
{
    // The first step NoteCorrection::rewrite runs: lock the stored note, then undo its
    // returned-goods effects. A failure in either returns false with *error set.
    const auto takeBack = [&](QString *error) {
        const auto stored = lockStored(db, id, error);
        return stored && takeBackReturned(db, id, *stored, error);
    };
    // writeAs gets the same id, so the rewritten note keeps its number.
    return NoteCorrection::rewrite<Result>(db, purchaseNoteSide(), id, takeBack,
                                           [&] { return PurchaseStore::writeAs(db, note, id); });
}

PurchaseStore::Result remove(const QSqlDatabase &db, const QString &id)
{
    return inOneTransaction<Result>(db, [&] {
        QString error;
        const auto stored = lockStored(db, id, &error);
        if (!stored)
            return failed(error);
        // Runs after the lock but before any change. A refusal from the server therefore returns
        // with nothing to undo, carrying the server's text.
        SqlStatement check(db, QStringLiteral("CALL CekHapusPembelian(:id)"));
        check.bind(QStringLiteral("id"), id);
        if (!check.exec())
            return failed(check.errorText());
        if (!takeBackReturned(db, id, *stored, &error)
            || !NoteCorrection::deleteHeader(db, purchaseNoteSide(), id, &error))
            return failed(error);
        // The unit's purchase price goes back to the latest line that remains.
        QSet<QPair<int, int>> units;
        for (const StoredLine &l : stored->regular) {
            if (!units.contains({l.idTypeBarang, l.idSatuan})) {
                units.insert({l.idTypeBarang, l.idSatuan});
                SqlStatement price(db, QStringLiteral("SELECT GetHargaBeli(:i, :u)"));
                price.bind({{QStringLiteral("i"), l.idTypeBarang}, {QStringLiteral("u"), l.idSatuan}});
                if (!price.exec())
                    return failed(price.errorText());
            }
        }
        Result r;
        r.ok = true;
        r.idPembelian = id;
        return r;
    });
}

} // namespace PurchaseCorrection
